/*
 * Follows loot from the throw until its value is in the wallet. The LootSplit tests call static
 * arithmetic and need no scene. The others load map_1 through the Loot fixture, throw pickups with
 * its spawner, let game time pass with RunFor, and then read the wallet, the saved settings and
 * what still lies on the ground. Much of the behaviour is timed, so checks sit shortly before and
 * after a moment such as 3 s or 60 s. The automatic collector is off unless a fixture asks for it,
 * because its sweeps would take pickups in the middle of a test.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/AutoCollect.h"
#include "economy/CharRewardTableRes.h"
#include "economy/CurrencyLoot.h"
#include "economy/DroppedEnergy.h"
#include "economy/DroppedGem.h"
#include "economy/HidableLootCounter.h"
#include "economy/Key.h"
#include "economy/LootCounter.h"
#include "economy/LootCountersContainer.h"
#include "economy/LootSpawner.h"
#include "economy/Pickup.h"
#include "economy/Wallet.h"
#include "frame/DayNightModel.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/core/Random.h"
#include "platform/physics/Body.h"
#include "platform/render/Render.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "support/GameSceneTest.h"

namespace {

// A slot gets total / quantity, and the first total % quantity slots get one more: 7 over 3 is 2
// each with 1 left, so 3, 2, 2. With fewer units than slots the tail is filled with 0, not
// dropped. A quantity of 0 or below gives an empty list, whatever the total.
TEST(LootSplit, HandsTheTotalOutOneUnitAtATimeFromTheFirstSlot) {
    struct Case {
        int quantity, total;
        std::vector<int> shares;
    };
    for (const Case& c : {Case{3, 7, {3, 2, 2}}, Case{5, 2, {1, 1, 0, 0, 0}}, Case{4, 0, {0, 0, 0, 0}}, Case{1, 9, {9}},
                          Case{0, 5, {}}, Case{-2, 5, {}}}) {
        EXPECT_EQ(LootSpawner::GetAdditions(c.quantity, c.total), c.shares) << c.quantity << " " << c.total;
    }
}

TEST(LootSplit, KeysAndChestChancesFollowTheirDraws) {
    // Both edges of each band are tried: draws 0 to 59 give one key, 60 to 89 two and 90 to 99
    // three, so 60, 30 and 10 out of a hundred.
    for (const auto& [draw, keys] : {std::pair{0, 1}, {59, 1}, {60, 2}, {89, 2}, {90, 3}, {99, 3}}) {
        EXPECT_EQ(LootSpawner::KeysForDraw(draw), keys) << draw;
    }
    // The chance is the multiplier times the base percentage, cut to a whole number: 1.25 * 33 is
    // 41.25 and becomes 41.
    EXPECT_EQ(CharRewardTableRes::ChestChance(1.5f, 50), 75) << "passes on draws 0..74";
    EXPECT_EQ(CharRewardTableRes::ChestChance(1.25f, 33), 41) << "truncated";
    EXPECT_EQ(CharRewardTableRes::ChestChance(1, 30), 30);
}

// Level 0 already counts as one step: 0.01 * (1 + 0.1 * 1) is 0.011. Level 9 is the tenth step,
// 0.01 * (1 + 0.1 * 10) = 0.02, and level 12 stays at that value.
TEST(LootSplit, TheLabelGrowsWithTheTerritoryUpToTenLevels) {
    EXPECT_FLOAT_EQ(Pickup::LabelScale(0.01f, 0.1f, 0), 0.011f);
    EXPECT_FLOAT_EQ(Pickup::LabelScale(0.01f, 0.1f, 9), 0.02f);
    EXPECT_FLOAT_EQ(Pickup::LabelScale(0.01f, 0.1f, 12), 0.02f);
}

/// The island with its loot, the bus and the wallet; pickups are thrown on the meadow in front of the fire.
class Loot : public GameSceneTest {
protected:
    // The map is loaded before anything else, since the spawner and the wallet are taken from the
    // scene's registry. The test framework runs constructors before SetUp, so a derived fixture
    // can set autoCollect in its constructor and have it respected here.
    void SetUp() override {
        Load("map_1");
        registry = InstanceCollection::Instance;
        spawner = registry->LootSpawner();
        wallet = registry->Wallet();
        EventManager::Instance->ClickableResSpawned.Bind(Root(), [this] { ++spawnEvents; });
        // Out of the way of the pickups' own life, but where it is the subject.
        if (!autoCollect) registry->AutoCollect()->SetEnabled(false);
    }

    template <class T>
    std::vector<T*> Lying() const {
        // The result keeps the child order of the loot parent, and tests rely on it: the front is
        // the earliest throw, the back the latest. A pickup marked for destruction can still be a
        // child for a moment, so it is filtered out. The pointers are borrowed and go stale once a
        // pickup is destroyed, so counts are taken from a fresh call.
        std::vector<T*> found;
        SceneObject& parent = *spawner->_lootParent;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            if (T* pickup = parent.Child(i).Find<T>(); pickup && !parent.Child(i).IsDestroyPending()) {
                found.push_back(pickup);
            }
        }
        return found;
    }

    void Picture(const std::string& name) {
        // Without a renderer this does nothing, so the test still runs on a machine without
        // graphics. The interface is drawn after the frame so that it lies on top, and a file is
        // written only if the environment variable names a folder.
        if (!Render::CanDraw()) return;
        Render::DrawFrame();
        Ui::Draw();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/" + name);
    }

    static constexpr Vec3 kAt{2, 0.5f, -3};
    InstanceCollection* registry = nullptr;
    LootSpawner* spawner = nullptr;
    Wallet* wallet = nullptr;
    int spawnEvents = 0;
    // Has to be set in a constructor; in a test body it would come too late, as SetUp has read it
    // by then.
    bool autoCollect = false;
};

class AutoCollecting : public Loot {
protected:
    AutoCollecting() { autoCollect = true; }
};

TEST_F(Loot, AGemLivesFromTheThrowToTheWalletAndPaysOnce) {
    // One call raises the spawn event once, however many gems it throws. The total of 7 is split
    // as 3, 2, 2.
    spawner->SpawnGem(3, kAt, 6.01f, 7, false, 20);
    EXPECT_EQ(spawnEvents, 1);
    std::vector<DroppedGem*> gems = Lying<DroppedGem>();
    ASSERT_EQ(gems.size(), 3u);
    EXPECT_EQ(gems[0]->Value() + gems[1]->Value() + gems[2]->Value(), 7);
    EXPECT_EQ(gems[0]->Value(), 3);

    RunFor(1.1f);
    EXPECT_TRUE(gems[0]->_hint->Object().IsActiveSelf()) << "the very first gem asks for a tap";
    EXPECT_EQ(Prefs::GetInt(DroppedGem::SHOWED_HINT), 1);
    RunFor(1);
    EXPECT_TRUE(gems[0]->_rb->IsKinematic()) << "settled after 2 s";

    // The balance is read just before the tap, so the check does not depend on what the wallet
    // started with. The last gem holds a share of 2. Collect marks it as taken, and the Click that
    // follows finds the object still there but already paid.
    const int before = wallet->GetAmount(TypeCurrency::Gems);
    gems[2]->Collect(false);
    gems[2]->Click();
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Gems), before + gems[2]->Value()) << "a second tap pays nothing";
    RunFor(1);
    EXPECT_EQ(gems[2]->_counter->Value(), "+2");
    RunFor(0.6f);
    EXPECT_EQ(Lying<DroppedGem>().size(), 2u) << "gone 1.5 s after the tap";

    // The hint was shown: the next gems live 60 s and ask nothing.
    spawner->SpawnGem(1, kAt, 0, 1, true, 20);
    // The newest gem is the last child. It is still there at 59 s and gone at 60.5 s, while the
    // two gems left from the first throw have by then lain for about 64 s.
    DroppedGem* next = Lying<DroppedGem>().back();
    RunFor(59);
    EXPECT_FALSE(next->_hint->Object().IsActiveSelf());
    EXPECT_EQ(Lying<DroppedGem>().size(), 3u);
    RunFor(1.5f);
    EXPECT_EQ(Lying<DroppedGem>().size(), 2u) << "the first gems wait 600 s, the next 60";
}

TEST_F(Loot, TappingAGemCollectsTheGemsThatTouchItButNoFurther) {
    spawner->SpawnGem(3, kAt, 0, 3, false, 0);
    // This is past the 2 s in which gems settle, so the contacts are those of gems at rest. Each
    // gem is worth 1, so 3 in the wallet means that the single tap paid once for each of them.
    RunFor(2.5f);
    std::vector<DroppedGem*> gems = Lying<DroppedGem>();
    ASSERT_EQ(gems.size(), 3u);
    gems[0]->Click();
    for (DroppedGem* gem : gems) EXPECT_TRUE(gem->IsCollected());
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Gems), 3);
    gems[1]->Click();
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Gems), 3);
}

TEST_F(Loot, EnergyIsCappedButItsLabelShowsThePickup) {
    // The cap is 3. With 2 in the wallet, a pickup raised to 2 would make 4, so one unit is lost
    // while the label still reads +2. Two units over three slots give 1, 1, 0, hence two objects.
    wallet->AddAmount(TypeCurrency::Energy, 2);
    spawner->SpawnEnergy(3, kAt, 6.01f, 2);
    std::vector<DroppedEnergy*> energy = Lying<DroppedEnergy>();
    ASSERT_EQ(energy.size(), 2u) << "a share of 0 spawns nothing";
    energy[0]->SetValue(2);
    int gemEvents = 0;
    EventManager::Instance->OnGemCollected.Bind(Root(), [&gemEvents](int) { ++gemEvents; });
    energy[0]->Click();
    RunFor(0.3f);
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Energy), 3);
    EXPECT_EQ(energy[0]->_counter->Value(), "+2");
    EXPECT_EQ(gemEvents, 0);
    RunFor(0.3f);
    EXPECT_EQ(Lying<DroppedEnergy>().size(), 1u) << "gone 0.5 s after the tap";
}

TEST_F(Loot, KeysSlideOutStayAndPayTwoBusEventsEach) {
    // The seed makes the number of keys and their directions repeatable; the checks still assume
    // no more than one key.
    Random::Seed(7);
    spawner->SpawnKey(kAt);
    RunFor(0.5f);
    std::vector<Key*> keys = Lying<Key>();
    ASSERT_GE(keys.size(), 1u);
    for (Key* key : keys) {
        // After the slide a key rests 1 above the throw point and at most 2 away on each ground
        // axis; the extra 0.01 leaves room for float rounding.
        const Vec3 moved = key->Object().Position() - kAt;
        EXPECT_FLOAT_EQ(moved.y, 1);
        EXPECT_LE(std::abs(moved.x), 2.01f);
        EXPECT_LE(std::abs(moved.z), 2.01f);
    }
    // Longer than the 600 s that the longest-lived gems wait.
    RunFor(700);
    ASSERT_EQ(Lying<Key>().size(), keys.size()) << "a key never expires";
    int keyEvents = 0;
    EventManager::Instance->OnKeyAmountChanged.Bind(Root(), [&keyEvents] { ++keyEvents; });
    // Both events come from the first click. If the second one were let through, there would be 2
    // keys and 4 events.
    keys[0]->Click();
    keys[0]->Click();
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Keys), 1);
    EXPECT_EQ(keyEvents, 2);
    EXPECT_EQ(Prefs::GetInt(Key::SHOWEDHINT), 1);
}

TEST_F(Loot, ALootPickupPaysItsValueInItsCurrency) {
    const std::vector<const Template<CurrencyLoot>*> list = spawner->GetLootList();
    const TypeCurrency order[] = {TypeCurrency::Res_Pills, TypeCurrency::Res_Potion, TypeCurrency::Res_Rune,
                                  TypeCurrency::Res_Scroll};
    // Items are thrown in list order, which is what lets loot[i] be compared with order[i]; the
    // daily chest's item comes fifth.
    for (std::size_t i = 0; i < list.size(); ++i) spawner->SpawnItem(*list[i], kAt, 1, 4);
    spawner->SpawnRuneForFirstDailyChest(kAt);
    std::vector<CurrencyLoot*> loot = Lying<CurrencyLoot>();
    ASSERT_EQ(loot.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(loot[i]->_type, order[i]);
    EXPECT_EQ(loot[4]->_type, TypeCurrency::Res_Scroll) << "the first daily chest gives a scroll";
    for (CurrencyLoot* item : loot) item->Click();
    RunFor(0.3f);
    // The daily chest's item is a scroll worth 1, so scrolls come to 4 + 1 while runes stay at 4.
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Res_Rune), 4);
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Res_Scroll), 5);
    EXPECT_EQ(loot[0]->_counter->Value(), "+4");
}

TEST_F(Loot, TheTableUsesTheRowOfTheLevelAndSpawnsOnlyWhenItMay) {
    CharRewardTableRes table;
    table._rewardList.resize(10);
    table._rewardList[0].ValueMin = 1;
    table._rewardList[9].ValueMin = 10;
    // Level 1 is row 0 and level 10 is row 9. A level beyond the list, such as 12, uses the last
    // row.
    for (const auto& [level, min] : {std::pair{1, 1}, {10, 10}, {12, 10}}) {
        Prefs::SetInt("Fade zone level", level);
        EXPECT_EQ(table.CurrentRow().ValueMin, min) << level;
    }

    CharRewardTableRes& chest = *Root().FindDescendant("loot table")->Find<CharRewardTableRes>();
    // The save still holds level 12 from the loop above, and with a single row in the list that
    // level lands on it too.
    chest._rewardList = {RewardRowChar{100, 3, 3, 1, 1, 4, 6}};
    const int before = spawnEvents;
    chest.SpawnLootFromChests(kAt);
    EXPECT_TRUE(Lying<CurrencyLoot>().empty()) << "the chest's spawn flag is clear";
    chest._isSpawnTime = true;
    chest.SpawnLootFromChests(kAt);
    ASSERT_EQ(Lying<CurrencyLoot>().size(), 4u) << "every currency passes a chance of 100";
    for (CurrencyLoot* item : Lying<CurrencyLoot>()) EXPECT_EQ(item->Value(), 3) << "min = max gives exactly it";
    EXPECT_EQ(spawnEvents - before, 4);
    // The disable flag stops all three sources, so the count stays at 4. Once it is cleared, the
    // ruins' item is told from the earlier ones by its value, 2 against 3.
    chest._disable = true;
    chest.SpawnLootFromChests(kAt);
    chest.SpawnLootFromCave(kAt);
    chest.SpawnLootFromPartyRuines(kAt, 2);
    EXPECT_EQ(Lying<CurrencyLoot>().size(), 4u);
    chest._disable = false;
    chest.SpawnLootFromPartyRuines(kAt, 2);
    EXPECT_EQ(Lying<CurrencyLoot>().back()->Value(), 2);
}

TEST_F(AutoCollecting, TheAutoCollectorTapsWhatLiesThereThreeSecondsAfterEachSpawn) {
    // Gems and energy are thrown at 0 s and the item at 1 s. Nothing is paid at 2.95 s; at 3.05 s
    // the triggers of the first two throws have fired and taken the item as well. The item's own
    // trigger comes at 4 s, within the last run, and finds nothing left to pay.
    spawner->SpawnGem(2, kAt, 6.01f, 4, false, 20);
    spawner->SpawnEnergy(1, kAt, 6.01f, 1);
    RunFor(1);
    spawner->SpawnItem(*spawner->GetLootList()[0], kAt, 1, 2);
    RunFor(1.95f);
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Gems), 0);
    RunFor(0.1f);
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Gems), 4) << "two sweeps in one frame pay once";
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Energy), 1);
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Res_Pills), 2) << "thrown after the trigger, there when it fires";
    RunFor(5);
    EXPECT_EQ(wallet->GetAmount(TypeCurrency::Gems), 4);
}

TEST_F(Loot, CountersFollowTheWalletAndLootCountersShowAWhile) {
    SceneObject& gems = *Root().FindDescendant("gems counter");
    wallet->AddAmount(TypeCurrency::Gems, 5);
    // No frame runs in between, so the text has to follow the wallet at the moment of the change.
    EXPECT_EQ(gems.Get<LootCounter>()._amountText->Value(), "5");
    HidableLootCounter& pills = *Root().FindDescendant("loot counters")->FindAllInChildren<HidableLootCounter>()[0];
    EXPECT_FALSE(pills._container->Object().IsActiveSelf()) << "hidden at first";
    wallet->AddAmount(TypeCurrency::Res_Pills, 1);
    // The second change comes 2.5 s after the first. At 5.4 s the counter is still up, because
    // only 2.9 s have passed since that change; 3.3 s after it, the counter is hidden.
    RunFor(2.5f);
    EXPECT_TRUE(pills._container->Object().IsActiveSelf());
    wallet->AddAmount(TypeCurrency::Res_Pills, 1);
    RunFor(2.9f);
    EXPECT_TRUE(pills._container->Object().IsActiveSelf()) << "a second change restarts the wait";
    EXPECT_FLOAT_EQ(pills._container->_alpha, 1);
    RunFor(0.4f);
    EXPECT_FALSE(pills._container->Object().IsActiveSelf());
    EXPECT_EQ(pills._amountText->Value(), "2");
}

TEST_F(Loot, TheLootHintWaitsForDayThreeAndTheFirstTapEndsItForGood) {
    LootCountersContainer& container = *Root().FindDescendant("loot counters")->Find<LootCountersContainer>();
    // The day is read from the save when the wallet changes, so writing the setting is enough and
    // the scene need not be reloaded.
    Prefs::SetInt(DayNightModel::kDaysCounterKey, 2);
    wallet->AddAmount(TypeCurrency::Energy, 1);
    EXPECT_FALSE(container.IsTutorActive());
    container.ShowAllCounters();
    EXPECT_TRUE(container.IsShowing());
    Prefs::SetInt(DayNightModel::kDaysCounterKey, 3);
    wallet->AddAmount(TypeCurrency::Res_Rune, 1);
    EXPECT_TRUE(container.IsTutorActive());
    EXPECT_FALSE(container.IsShowing()) << "the counters shown are hidden for the hint";
    EXPECT_TRUE(container._buttonTooltip->IsActiveSelf());
    // The same call that shows the counters on an ordinary day ends the hint while it is up: the
    // tooltip goes and the completion is saved. That saved 1 keeps the next wallet change from
    // starting the hint again.
    container.ShowAllCounters();
    EXPECT_FALSE(container.IsTutorActive());
    EXPECT_FALSE(container._buttonTooltip->IsActiveSelf());
    EXPECT_EQ(Prefs::GetInt(LootCountersContainer::kTutorCompleteKey), 1);
    wallet->AddAmount(TypeCurrency::Res_Rune, 1);
    EXPECT_FALSE(container.IsTutorActive());
}

/// Pickups of every kind on the meadow in front of the fire, and the counters, by day.
TEST_F(Loot, PickupsOnTheGroundAndTheCounters) {
    wallet->AddAmount(TypeCurrency::Gems, 245);
    wallet->AddAmount(TypeCurrency::Keys, 3);
    wallet->AddAmount(TypeCurrency::Energy, 2);
    // Nothing is asserted here; the seed keeps the scatter the same from run to run, so pictures
    // can be compared.
    Random::Seed(3);
    spawner->SpawnGem(3, kAt, 3, 7, false, 12);
    spawner->SpawnGem(2, kAt + Vec3{-4, 0, 1}, 3, 2, true, 12);
    spawner->SpawnEnergy(2, kAt + Vec3{3, 0, 2}, 3, 2);
    spawner->SpawnKey(kAt + Vec3{-2, 0, 4});
    for (const Template<CurrencyLoot>* item : spawner->GetLootList()) {
        spawner->SpawnItem(*item, kAt + Vec3{0, 0, -3}, 1, 2);
    }
    RunFor(2.5f);
    // The wallet change and the tap come just before the picture, so that 0.3 s later a loot
    // counter and the label of a collected gem are both still on show.
    wallet->AddAmount(TypeCurrency::Res_Potion, 2);
    Lying<DroppedGem>()[0]->Click();
    RunFor(0.3f);
    Picture("loot.png");
}

}  // namespace
