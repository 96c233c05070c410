// Without spells, weapons decide a boss fight: the band a colony has when a boss of that territory level comes beats
// it with the weapons built by then, and loses to it with the tutorial's club alone.
#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "characters/CharacterStats.h"
#include "combat/BossesContainer.h"
#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Content.h"
#include "platform/storage/Prefs.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

/// The weapon crafts' levels: each club and sword level adds a step of damage, each jacket level a step of health.
struct Weapons {
    int club = 0;
    int sword = 0;
    int jacket = 0;
};

constexpr Weapons kTutorialClub{1, 0, 0};

struct Case {
    int level;
    int workers;
    Weapons weapons;
    bool wins;
    std::uint64_t seed;
};

std::string Describe(const Case& fight) {
    return "territory level " + std::to_string(fight.level) + ", " + std::to_string(fight.workers) +
           " workers with club " + std::to_string(fight.weapons.club) + ", sword " +
           std::to_string(fight.weapons.sword) + ", jacket " + std::to_string(fight.weapons.jacket);
}

// The bands of the pace's timeline: seven workers come to the bosses of levels 8 to 10, with the club's second level
// and the jacket's first, and at the end of the island with every weapon at its top.
constexpr std::array kCases{
    Case{8, 7, kTutorialClub, false, 1}, Case{8, 7, {2, 0, 1}, true, 2},       Case{9, 7, kTutorialClub, false, 3},
    Case{9, 7, {2, 0, 1}, true, 4},      Case{10, 7, kTutorialClub, false, 5}, Case{10, 7, {2, 0, 1}, true, 6},
    Case{10, 7, {2, 2, 2}, true, 7},
};

class BossStrength : public WholeGame {
protected:
    /// The island after the tutorial at that level, its workers carrying what the weapon crafts gave them.
    Playtest& Island(const Case& fight) {
        const Data& stats = Content::Load("characters/stats.yaml");
        const int damage =
            stats["damage"].Int() + stats["damageStep"].Int() * (fight.weapons.club + fight.weapons.sword);
        const int health = stats["health"].Int() + stats["healthStep"].Int() * fight.weapons.jacket;
        Playtest& game = ReturningPlayer(30, fight.seed);
        game.Set(TutorList::kTutorialDoneKey, 1);
        game.Set(FadingManager::kLevelKey, fight.level);
        game.Set(CharacterStats::kCharactersCountKey, fight.workers);
        game.Set(CharacterStats::kDamageKey, damage);
        game.Set(CharacterStats::kHealthKey, health);
        game.Start("map_1");
        game.Wait(3);
        return game;
    }

    /// The scheduler picks a fresh boss, announces it and starts it, as the day-night clock does.
    static Enemy& StartBossFight() {
        GameEventsByTimerModel& scheduler = *InstanceCollection::Instance->GameEvents();
        // A surviving boss comes back with certainty; this one is then set up fresh.
        Prefs::SetInt(BossesContainer::kBossAliveKey, 1);
        scheduler.DefineNextEvent();
        Prefs::SetInt(BossesContainer::kBossAliveKey, 0);
        scheduler.RunTimerForEvent();
        return *InstanceCollection::Instance->EnemyContainer()->_bossesContainer->CurrentBoss();
    }
};

TEST_F(BossStrength, ABandWithItsWeaponsBeatsTheBossAndOneWithTheTutorialsClubLoses) {
    for (const Case& fight : kCases) {
        SCOPED_TRACE(Describe(fight));
        Playtest& game = Island(fight);
        Enemy& boss = StartBossFight();
        ASSERT_TRUE(game.WaitUntil([&] { return !boss.Object().IsActive(); }, 240)) << "the fight ends by itself";
        EXPECT_EQ(boss.CurrentHealth == 0, fight.wins)
            << "the boss has " << boss.CurrentHealth << " of " << boss.DefaultHealth << " health left";
        EXPECT_TRUE(game.Stats().errors.empty());
        ForgetTheSave();
    }
}

}  // namespace
