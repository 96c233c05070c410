// The five spells cast from the island's panel during a raid, on the island's own workers and raiders.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "combat/BallonEnemy.h"
#include "combat/BubbleEnemyButton.h"
#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "combat/FreezeSpellButton.h"
#include "combat/HealSpellButton.h"
#include "combat/LightingSpellButton.h"
#include "combat/Raid.h"
#include "combat/RaidContainer.h"
#include "combat/RiseCharactersButton.h"
#include "combat/SpellAction.h"
#include "combat/SpellButton.h"
#include "combat/SpellButtonsContainer.h"
#include "economy/ResourceStorage.h"
#include "economy/Wallet.h"
#include "frame/EventManager.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/render/Render.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "services/TutorList.h"
#include "support/GameSceneTest.h"

namespace {

constexpr int kWorkers = 4;
constexpr int kGems = 200;

/// The island at territory level 6 with four workers and stocked storages, a raid started and fully spawned, and the
/// spell panel it brought up. Casts go through a tap on the panel's button, as the player's finger does.
class SpellsInARaid : public GameSceneTest {
protected:
    void SetUp() override {
        Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
        Prefs::SetInt(CharacterStats::kCharactersCountKey, kWorkers);
        Prefs::SetInt(FadingManager::kLevelKey, 6);
        for (const char* craft : {"3", "6", "4", "16", "tree_storage", "stone_storage", "food_storage", "iron_storage"})
            Prefs::SetInt(std::string("craft_lvl_") + craft, 1);
        for (const char* type : {"Tree", "Stone", "Food", "Iron"}) {
            Prefs::SetInt(std::string(ResourceStorage::kMaxAmountKeyPrefix) + type, 40);
            Prefs::SetInt(std::string(ResourceStorage::kAmountKeyPrefix) + type, 20);
        }
        Prefs::SetInt(Wallet::kGemsKey, kGems);
        Prefs::SetInt(Wallet::kEnergyKey, 1);
        Load("map_1");
        RunFor(3, 0.05f);
        registry = InstanceCollection::Instance.Get();
        ASSERT_NE(registry, nullptr);
        enemies = registry->EnemyContainer().Get();
        panel = registry->SpellButtonsContainer().Get();
        ASSERT_NE(enemies, nullptr);
        ASSERT_NE(panel, nullptr);
        for (Character* worker :
             registry->CharactersContainer()->GetActiveCharacters(SpellAction::Null, true).ToVector())
            workers.push_back(worker);
        ASSERT_EQ(static_cast<int>(workers.size()), kWorkers);
        EventManager::Instance->EnemyKilled.Bind(Root(), [this] { ++kills; });

        enemies->StartRaid();
        ASSERT_NE(enemies->CurrentRaid(), -1);
        raid = enemies->_raidContainer->_raids.at(static_cast<std::size_t>(enemies->CurrentRaid())).Get();
        int total = 0;
        for (const RaidContent& content : raid->Content) total += content.Count;
        ASSERT_TRUE(RunUntil([&] { return static_cast<int>(raid->ActiveEnemies().size()) == total; }, 60));
        ASSERT_TRUE(panel->Object().IsActive()) << "the raid brings the panel up";
    }

    bool RunUntil(const std::function<bool()>& done, float seconds, float frame = 0.05f) {
        for (float passed = 0; passed < seconds; passed += frame) {
            if (done()) return true;
            RunFor(frame, frame);
        }
        return done();
    }

    /// Shows the panel again until it offers `Spell`, as a later raid might, and lets its buttons rise into place.
    template <class Spell>
    Spell& Offered() {
        for (int showing = 0; showing < 60; ++showing) {
            for (int slot = 0; slot < SpellButtonsContainer::kSlots; ++slot) {
                if (auto* spell = dynamic_cast<Spell*>(panel->ButtonAt(slot))) {
                    RunFor(0.5f);
                    return *spell;
                }
            }
            panel->DisableButtons();
            Step();
            panel->ResetButtonsPrice();
            Step();
        }
        ADD_FAILURE() << "the panel never offers the spell";
        return *dynamic_cast<Spell*>(panel->ButtonAt(0));
    }

    /// The player taps the spell's button.
    void Cast(SpellButton& spell) {
        TapShown("spells/" + spell.Object().Name());
        Step();
    }

    int Gems() const { return registry->Wallet()->GetAmount(TypeCurrency::Gems); }
    int Energy() const { return registry->Wallet()->GetAmount(TypeCurrency::Energy); }

    std::vector<Enemy*> Raiders() const {
        std::vector<Enemy*> alive;
        for (const Ref<Enemy>& raider : raid->ActiveEnemies())
            if (raider && raider->IsAlive && raider->Object().IsActive()) alive.push_back(raider.Get());
        return alive;
    }
    std::vector<Enemy*> Active() const {
        std::vector<Enemy*> active;
        for (const Ref<Enemy>& enemy : enemies->ActiveEnemies())
            if (enemy) active.push_back(enemy.Get());
        return active;
    }

    InstanceCollection* registry = nullptr;
    EnemyContainer* enemies = nullptr;
    SpellButtonsContainer* panel = nullptr;
    Raid* raid = nullptr;
    std::vector<Character*> workers;
    int kills = 0;
};

TEST_F(SpellsInARaid, HealFillsTheHurtWorkersAndFindsNoTargetWhenNoneIsHurt) {
    HealSpellButton& heal = Offered<HealSpellButton>();
    // With everyone at full health there is nothing to heal: nothing is paid and the message says so.
    for (Character* worker : workers) worker->ApplyHealSpell(nullptr);
    Cast(heal);
    EXPECT_EQ(Energy(), 1);
    EXPECT_EQ(Gems(), kGems);
    RunFor(0.4f);
    EXPECT_GT(panel->_noTargetGroup->_alpha, 0.9f);

    // Two of them are hurt; the spell costs its energy and fills both.
    for (Character* worker : {workers[0], workers[2]}) {
        worker->CurrentHealth = std::max(1, worker->DefaultHealth / 3);
        worker->OnHealthChanged.Raise(static_cast<float>(worker->DefaultHealth),
                                      static_cast<float>(worker->CurrentHealth));
    }
    Cast(heal);
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(Gems(), kGems);
    for (Character* worker : workers)
        EXPECT_EQ(worker->CurrentHealth, worker->DefaultHealth) << worker->Object().Name();
    // The next hurt one is healed for gems.
    workers[1]->CurrentHealth = 1;
    Cast(heal);
    EXPECT_EQ(Gems(), kGems - heal._gemPrice);
    EXPECT_EQ(workers[1]->CurrentHealth, workers[1]->DefaultHealth);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SpellsInARaid, RiseGrowsEveryWorkerAndEndsWithTheRaid) {
    std::map<Character*, Vec3> scale;
    std::map<Character*, int> damage;
    for (Character* worker : workers) {
        scale[worker] = worker->Object().LocalScale();
        damage[worker] = worker->Damage;
    }
    RiseCharactersButton& rise = Offered<RiseCharactersButton>();
    Cast(rise);
    EXPECT_EQ(Energy(), 0);
    RunFor(0.6f);
    for (Character* worker : workers) {
        SCOPED_TRACE(worker->Object().Name());
        EXPECT_TRUE(worker->IsRised());
        EXPECT_NEAR(worker->Object().LocalScale().y, scale[worker].y * rise._scaleMultiplier, 0.01f);
        EXPECT_EQ(worker->Damage, damage[worker] * rise._damageMultiplier);
    }
    // The rise is cast once a showing: its button takes no second touch and nothing more is paid.
    ASSERT_TRUE(rise._singleUse);
    EXPECT_FALSE(rise._button->IsInteractable());
    rise.ActivateSpell();
    EXPECT_EQ(Gems(), kGems);

    // The workers, twice as strong, see the raid off by themselves.
    ASSERT_TRUE(RunUntil([&] { return enemies->CurrentRaid() == -1; }, 400, 0.1f)) << Raiders().size() << " left";
    RunFor(1);
    for (Character* worker : workers) {
        SCOPED_TRACE(worker->Object().Name());
        EXPECT_FALSE(worker->IsRised());
        EXPECT_NEAR(worker->Object().LocalScale().y, scale[worker].y, 0.01f);
        EXPECT_EQ(worker->Damage, damage[worker]);
    }
    EXPECT_FALSE(panel->Object().IsActive());
}

TEST_F(SpellsInARaid, FreezeStopsEveryEnemysBlowsForItsTime) {
    FreezeSpellButton& freeze = Offered<FreezeSpellButton>();
    // Cast in the thick of the fight.
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::vector<Enemy*> active = Active();
            return std::any_of(active.begin(), active.end(),
                               [](const Enemy* enemy) { return enemy->State == EnemyState::Fighting; });
        },
        60));
    const std::vector<Enemy*> targets = Active();
    Cast(freeze);
    EXPECT_EQ(Energy(), 0);
    for (Enemy* enemy : targets) EXPECT_TRUE(enemy->IsFreezed()) << enemy->Object().Name();
    // Everyone is frozen: a second cast finds no one.
    Cast(freeze);
    EXPECT_EQ(Gems(), kGems);

    // The shortest freeze is the spell's own time; until then no worker takes a blow.
    std::map<Character*, int> health;
    for (Character* worker : workers) health[worker] = worker->CurrentHealth;
    for (float passed = 0; passed < freeze._freezeDuration - 0.2f; passed += 0.05f) {
        RunFor(0.05f, 0.05f);
        for (Character* worker : workers) {
            EXPECT_GE(worker->CurrentHealth, health[worker]) << worker->Object().Name() << " at " << passed << " s";
            health[worker] = worker->CurrentHealth;
        }
    }
    for (Enemy* enemy : targets) EXPECT_TRUE(!enemy->IsAlive || enemy->IsFreezed()) << enemy->Object().Name();
    // The longest is three seconds more; then every one is free again.
    RunFor(3.4f, 0.05f);
    for (Enemy* enemy : targets) EXPECT_FALSE(enemy->IsFreezed()) << enemy->Object().Name();
}

TEST_F(SpellsInARaid, LightningTakesItsShareOfEveryEnemysHealth) {
    LightingSpellButton& lightning = Offered<LightingSpellButton>();
    const std::vector<Enemy*> targets = Active();
    ASSERT_FALSE(targets.empty());
    std::map<Enemy*, int> before;
    // Only the lightning hurts those that keep out of fights and the zones' rings meanwhile.
    std::map<Enemy*, bool> untouched;
    for (Enemy* enemy : targets) {
        before[enemy] = enemy->CurrentHealth;
        untouched[enemy] = enemy->State != EnemyState::Fighting && !enemy->IsOnFade();
    }
    Cast(lightning);
    EXPECT_EQ(Energy(), 0);
    for (float passed = 0; passed < 1.2f; passed += 0.05f) {
        RunFor(0.05f, 0.05f);
        for (Enemy* enemy : targets)
            if (enemy->State == EnemyState::Fighting || enemy->IsOnFade()) untouched[enemy] = false;
    }
    int checked = 0;
    for (Enemy* enemy : targets) {
        SCOPED_TRACE(enemy->Object().Name());
        const int share = LightingSpellButton::Damage(
            enemy->DefaultHealth, enemy->IsBoss() ? lightning._bossDamagePercent : lightning._regularDamagePercent,
            lightning._roundingType);
        ASSERT_GT(share, 0);
        const int lost = before[enemy] - std::max(0, enemy->CurrentHealth);
        if (untouched[enemy]) {
            EXPECT_EQ(lost, std::min(share, before[enemy]));
            ++checked;
        } else {
            EXPECT_GE(lost, std::min(share, before[enemy]));
        }
    }
    EXPECT_GT(checked, 0) << "some raider is still on its way in the mist";
}

TEST_F(SpellsInARaid, BubbleTakesEveryOtherRaiderAwayAsGoneAndLeavesABalloonWhereItStood) {
    BubbleEnemyButton& bubble = Offered<BubbleEnemyButton>();
    ASSERT_GE(Raiders().size(), 2u);
    std::vector<Enemy*> taken;
    for (std::size_t i = 0; i < raid->ActiveEnemies().size(); i += 2) taken.push_back(raid->ActiveEnemies()[i].Get());
    const int alive = raid->AliveEnemiesCount();
    std::map<Enemy*, Vec3> at;
    for (Enemy* raider : taken) at[raider] = raider->Object().Position();
    Cast(bubble);
    EXPECT_EQ(Energy(), 0);
    RunFor(0.1f * static_cast<float>(taken.size()) + 0.2f);
    for (Enemy* raider : taken) {
        EXPECT_FALSE(raider->IsAlive);
        EXPECT_FALSE(raider->Object().IsActive());
    }
    EXPECT_EQ(raid->AliveEnemiesCount(), alive - static_cast<int>(taken.size())) << "the bubbled raiders are gone";
    EXPECT_NE(enemies->CurrentRaid(), -1) << "the other half still raids";
    EXPECT_EQ(kills, 0) << "a bubble is no kill";
    ASSERT_GE(bubble.BalloonCount(), static_cast<int>(taken.size()));
    for (Enemy* raider : taken) {
        bool found = false;
        for (int i = 0; i < bubble.BalloonCount(); ++i) {
            const BallonEnemy* balloon = bubble.BalloonAt(i);
            // The raider walks on for up to a tenth of a second before its turn comes.
            if (balloon && balloon->IsAlive && balloon->Object().IsActive() &&
                Length(balloon->Object().Position() - at[raider]) < 0.6f)
                found = true;
        }
        EXPECT_TRUE(found) << raider->Object().Name();
    }
}

TEST_F(SpellsInARaid, BubblingTheLastRaidersEndsTheRaidAndItsBalloonsGoWithThePanel) {
    BubbleEnemyButton& bubble = Offered<BubbleEnemyButton>();
    ASSERT_GE(Raiders().size(), 2u);
    // The fight has taken every odd raider of the roll; the bubble takes the even ones that are left.
    int fallen = 0;
    for (std::size_t i = 1; i < raid->ActiveEnemies().size(); i += 2) {
        raid->ActiveEnemies()[i]->Dead(true);
        ++fallen;
    }
    const int taken = static_cast<int>(raid->ActiveEnemies().size()) - fallen;
    ASSERT_TRUE(RunUntil([&] { return raid->AliveEnemiesCount() == taken; }, 10));
    ASSERT_NE(enemies->CurrentRaid(), -1);
    EXPECT_EQ(kills, fallen);

    Cast(bubble);
    EXPECT_TRUE(RunUntil([&] { return enemies->CurrentRaid() == -1; }, 0.1f * static_cast<float>(taken) + 0.2f))
        << "the raid ends once its last raiders are gone";
    EXPECT_EQ(raid->AliveEnemiesCount(), 0);
    EXPECT_EQ(kills, fallen) << "a bubble is no kill";
    EXPECT_FALSE(panel->Object().IsActive());
    Step();
    EXPECT_TRUE(registry->ParticleHandler()->FindAllInChildren<BallonEnemy>(true).empty());
}

/// The panel during a raid and each spell's effect at night, for a look beside the game's standard.
TEST_F(SpellsInARaid, ThePanelAndEachSpellAtNight) {
    if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
    Render::SetEnvironment(Environment::Night());
    const char* folder = std::getenv("QUILLMERE_PICTURES");
    const auto picture = [&](const std::string& name) {
        Render::DrawFrame();
        if (folder) Render::SavePng(std::string(folder) + "/" + name + ".png");
    };
    // The raiders come into the camp and the fight begins.
    RunUntil(
        [&] {
            const std::vector<Enemy*> active = Active();
            return std::count_if(active.begin(), active.end(),
                                 [](const Enemy* enemy) { return enemy->State == EnemyState::Fighting; }) >= 2;
        },
        60);
    picture("spells_panel_night");
    // Hardy raiders, so that the raid outlasts every spell whatever the band's luck.
    for (Enemy* raider : Active()) raider->CurrentHealth = raider->DefaultHealth = 400;

    for (Character* worker : workers) worker->CurrentHealth = std::max(1, worker->DefaultHealth / 3);
    Cast(Offered<HealSpellButton>());
    RunFor(0.4f);
    picture("spell_heal_night");
    Cast(Offered<RiseCharactersButton>());
    RunFor(0.6f);
    picture("spell_rise_night");
    Cast(Offered<FreezeSpellButton>());
    RunFor(1.5f);
    picture("spell_freeze_night");
    RunFor(7);
    Cast(Offered<LightingSpellButton>());
    RunFor(0.35f);
    picture("spell_lightning_night");
    Cast(Offered<BubbleEnemyButton>());
    RunFor(0.6f);
    picture("spell_bubble_night");
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
