// The island's supply plane, offer panel and reward dispatcher, wired as the map wires them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/TowerAttackable.h"
#include "economy/BuffBlock.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "events/AirDrop.h"
#include "events/AirDropUICanvas.h"
#include "events/FlyManager.h"
#include "events/Flyingaircraft.h"
#include "events/GenerateTableDrop.h"
#include "events/PlaneBtn.h"
#include "frame/CanvasUIScreens.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/LoadNextLocation.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PopUp.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "services/AllAds.h"
#include "services/CountAdsBonus.h"
#include "services/DiscountByAds.h"
#include "services/RewardCallAPlane.h"
#include "services/RewardManager.h"
#include "services/RewarderForNewWorld.h"
#include "support/GameSceneTest.h"

namespace {

// Pairs of craft id and craft name. LoadColony saves a level under both, so a change to either
// spelling here changes which storages stand.
constexpr const char* kStorageCrafts[][2] = {
    {"3", "tree_storage"}, {"6", "stone_storage"}, {"4", "food_storage"}, {"16", "iron_storage"}};

// Fixture for tests that start from a saved colony. A test calls LoadColony itself, which leaves
// it room to write further saves first; the accessors below follow pointers of the loaded scene
// and are of use only after that.
class DropsOnTheIsland : public GameSceneTest {
protected:
    // Without storages the far tower is still saved as built, so the call-a-plane button can be
    // used while no storage level is on record.
    void LoadColony(bool storages = true) {
        if (storages) {
            for (const auto& [id, name] : kStorageCrafts) {
                // For the first pair this writes craft_lvl_3 and craft_lvl_tree_storage.
                Prefs::SetInt(std::string("craft_lvl_") + id, 1);
                Prefs::SetInt(std::string("craft_lvl_") + name, 1);
            }
        }
        // The first far tower stands: it brings out the call-a-plane button.
        Prefs::SetInt(TowerAttackable::CraftLevelKey(0), 1);
        // Comes last: the saves above must be in place when the map starts and reads them.
        Load("map_1");
    }

    static InstanceCollection& Registry() { return *InstanceCollection::Instance; }
    static FlyManager& Planes() { return *Registry().FlyManager(); }
    static Flyingaircraft& Plane() { return *Planes()._flyingaircraft; }
    static AirDropUICanvas& Panel() { return *Planes()._uiAds; }
    static RewardCallAPlane& CallAPlane() { return *Registry().RewardCallAPlane(); }
    static RewardManager& Rewards() { return *RewardManager::instance; }
    static bool PanelOpen() { return Panel()._openClose->IsWindowOpen(); }
    static std::size_t CrateCount() { return Scenes::FindAll<AirDrop>(true).size(); }
    static int AdsWatched() { return Prefs::GetInt(AllAds::kAdsWatchedKey, 0); }

    // Sets the code first, because the request pays whichever code was set last. The tests read
    // counters and the wallet straight afterwards, so the reward must be paid before this returns;
    // crates are looked for after a further Step.
    static void Pay(int code) {
        Rewards().SetRewardType(code);
        Rewards().ShowRewardedAd("test");
    }

    /// Every row of `table` pays exactly `amount`.
    static void Fix(GenerateTableDrop& table, int amount) {
        // With equal bounds the draw has a single possible result, which lets tests compare exact
        // amounts.
        for (TableRewardAirDrop& row : table.TableRewards) row._minDrop = row._maxDrop = amount;
    }
};

// Before any storage is built the first plane's offer is empty: its parts make no crate, and nothing breaks.
TEST_F(DropsOnTheIsland, AnEmptyPartMakesNoCrateClosesThePanelAndLetsThePlaneFlyOn) {
    LoadColony(false);
    // Brings the plane out directly instead of waiting for the flight timer.
    Plane().TurnOnObject();
    Step();
    Plane().Click();
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(Plane().Speed(), 0) << "the plane hangs while its offer is open";
    Pay(RewardManager::kPlaneCrate);
    Step();
    EXPECT_EQ(CrateCount(), 0u);
    // The panel takes a moment to close, so its state and the plane's speed are read half a second
    // later.
    RunFor(0.5f);
    EXPECT_FALSE(PanelOpen());
    EXPECT_GT(Plane().Speed(), 0);
    EXPECT_FALSE(Plane().IsDropReleased()) << "nothing left the plane, so it can still be tapped";

    // The same empty offer through the other entrance: both parts of the call-a-plane panel are
    // requested, and neither may leave a crate.
    CallAPlane().ShowAdsUI();
    Pay(RewardManager::kCallAPlaneFood);
    Pay(RewardManager::kCallAPlane);
    Step();
    EXPECT_EQ(CrateCount(), 0u);
    RunFor(0.5f);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(DropsOnTheIsland, ThePlaneDropsOnePartAndThenIgnoresTaps) {
    LoadColony();
    // Half a second past the first timer, so the plane arrives by the schedule here and not by
    // hand.
    RunFor(Planes()._firstTimer + 0.5f, 0.1f);
    ASSERT_TRUE(Planes().IsFlying());
    Plane().Click();
    Pay(RewardManager::kPlaneFoodCrate);
    Step();
    // Fatal, as the next line takes the first crate without looking at the count.
    ASSERT_EQ(CrateCount(), 1u);
    EXPECT_EQ(Scenes::FindAll<AirDrop>(true)[0]->AirDropType, AirDropType::Food);
    EXPECT_TRUE(Plane().IsDropReleased());
    // Gives the panel time to close after the reward; otherwise the last check could see the old
    // panel rather than the effect of the second tap.
    RunFor(0.5f);
    Plane().Click();
    EXPECT_FALSE(PanelOpen()) << "a second tap on the same plane does nothing";
}

TEST_F(DropsOnTheIsland, FlightsWaitForTheWoodStorageAndCountOnlyTheSecondsInNormalMode) {
    LoadColony(false);
    RunFor(Planes()._firstTimer + 5.f, 0.1f);
    EXPECT_FALSE(Planes().IsStarted()) << "no first flight before the wood storage stands";
    EXPECT_FALSE(Planes().IsFlying());
    // Two conditions hold the count back, a locked storage and a hidden screen. From here they are
    // lifted one at a time, so each zero below shows that the remaining one is enough.
    EventManager::Instance->TreeStoragedBuilt();
    Registry().CanvasUIScreens()->TurnOnBossMode();
    RunFor(10, 0.1f);
    EXPECT_EQ(Planes().CountedSeconds(), 0) << "no storage is unlocked, and the screen is hidden";
    // Lifts the first condition while boss mode still hides the screen.
    ResourcesInstance::Instance->UnlockNewRes(ResourceType::Tree);
    RunFor(10, 0.1f);
    EXPECT_EQ(Planes().CountedSeconds(), 0) << "the screen is still hidden";
    Registry().CanvasUIScreens()->TurnOnNormalMode();
    RunFor(5.5f, 0.1f);
    // The tolerance takes in 4 to 6, since 5.5 seconds of play need not line up with whole counted
    // seconds.
    EXPECT_NEAR(Planes().CountedSeconds(), 5, 1);
}

TEST_F(DropsOnTheIsland, TheFoodPartShowsOnlyOnceTheFoodStorageStands) {
    LoadColony(false);
    // The level is changed between showings without reloading the map, so TurnOn has to read it
    // afresh.
    Prefs::SetInt(AirDropUICanvas::kFoodStorageLevelKey, 0);
    Panel().TurnOn(AirDropUiType::Plane);
    EXPECT_FALSE(Panel()._foodPanel->IsActiveSelf());
    Prefs::SetInt(AirDropUICanvas::kFoodStorageLevelKey, 1);
    Panel().TurnOn(AirDropUiType::AdButton);
    EXPECT_TRUE(Panel()._foodPanel->IsActiveSelf());
    EXPECT_TRUE(Panel()._btnAdButton->IsActiveSelf());
    // The flag wins over the storage: the saved level is still 1, yet the food part is hidden.
    Panel()._DONTSHOWFOOD = true;
    Panel().TurnOn(AirDropUiType::AdButton);
    EXPECT_FALSE(Panel()._foodPanel->IsActiveSelf());
}

// A reward code and the gems its request is expected to add to the wallet.
struct CodeCase {
    int code;
    int gems;  // paid
};

TEST_F(DropsOnTheIsland, EveryRequestCountsOneWatchedAdAndPaysItsCode) {
    LoadColony();
    Wallet& wallet = *Registry().Wallet();
    // The codes with 0 gems, -1 among them, still have to count a watched ad while leaving the
    // gems alone.
    const CodeCase cases[] = {{RewardManager::kGems, RewardManager::kGemsReward}, {4, 0}, {7, 0}, {13, 0}, {-1, 0}};
    for (const CodeCase& c : cases) {
        // Read anew in each round, because the counter and the wallet carry over from the code
        // before.
        const int ads = AdsWatched();
        const int gems = wallet.GetAmount(TypeCurrency::Gems);
        Pay(c.code);
        EXPECT_EQ(AdsWatched(), ads + 1) << "code " << c.code;
        EXPECT_EQ(wallet.GetAmount(TypeCurrency::Gems), gems + c.gems) << "code " << c.code;
    }
    EXPECT_EQ(CrateCount(), 0u);
}

TEST_F(DropsOnTheIsland, TheFirstBoostRequestsAreRecordedOnce) {
    LoadColony();
    // Set directly, and the request is made without Pay, to show that a request with no new code
    // falls back on the stored one.
    Rewards().rewardType = 0;
    Rewards().ShowRewardedAd("x2");  // no code set: the last one, 0
    EXPECT_EQ(Prefs::GetInt(RewardManager::kFreeX2SpeedKey), 1);
    EXPECT_EQ(Prefs::GetInt(RewardManager::kFreeSummonKey), 0);
    Pay(RewardManager::kSummon);
    // The repeat must leave the mark at 1 rather than count it up to 2.
    Pay(RewardManager::kSummon);
    EXPECT_EQ(Prefs::GetInt(RewardManager::kFreeSummonKey), 1);
    // One x2 request and two summons make 3.
    EXPECT_EQ(AdsWatched(), 3) << "the first request pays and counts too";
}

TEST_F(DropsOnTheIsland, TheDiscountCodeBuysALevelOfTheBuffPriceRow) {
    LoadColony();
    BuffBlock& row = *Registry().DiscountByAds()->BuffPriceBlock();
    const int level = row.CurrentLevel();
    Pay(RewardManager::kDiscount);
    EXPECT_EQ(row.CurrentLevel(), level + 1);
}

TEST_F(DropsOnTheIsland, TheCallAPlaneOfferStandsUntilADropAndOnlyItsResourcesCountTheDay) {
    LoadColony();
    RewardCallAPlane& offer = CallAPlane();
    // The limit is held through a more general type; the cast relies on the map having a PlaneBtn
    // there.
    PlaneBtn& limit = static_cast<PlaneBtn&>(*offer._adsLimit);
    // The tables are fixed at 20 and 9 for the first showing and at 30 and 11 for the second, so
    // an amount tells which showing it was drawn in.
    Fix(*offer._generateTable, 20);
    Fix(*offer._generateTableFood, 9);
    offer.ShowAdsUI();
    Fix(*offer._generateTable, 30);
    Fix(*offer._generateTableFood, 11);
    offer.ShowAdsUI();
    ASSERT_FALSE(offer.Offer().empty());
    EXPECT_EQ(offer.Offer().front().Amount, 20) << "shown twice without a drop: the same offer";

    const int counted = limit.Counter();
    Pay(RewardManager::kCallAPlane);
    EXPECT_EQ(limit.Counter(), counted + 1);
    // Both parts are paid from one offer, the resources first; the crates are expected in that
    // order below.
    Pay(RewardManager::kCallAPlaneFood);
    EXPECT_EQ(limit.Counter(), counted + 1) << "the food part does not count";
    Step();
    std::vector<AirDrop*> crates = Scenes::FindAll<AirDrop>(true);
    ASSERT_EQ(crates.size(), 2u);
    EXPECT_EQ(crates[1]->AirDropType, AirDropType::Food);
    EXPECT_EQ(crates[1]->AirdropRewards.front().Amount, 9) << "the food of the same offer";
    EXPECT_NEAR(crates[0]->startPos.y - crates[0]->endPos.y, RewardCallAPlane::kDropHeight, 1e-4f);

    // The drop has used up the old offer, so this showing takes the 30 set in the table earlier.
    offer.ShowAdsUI();
    EXPECT_EQ(offer.Offer().front().Amount, 30) << "after a drop the next showing draws anew";
}

// The call-a-plane button waits for the first far tower.
TEST_F(DropsOnTheIsland, ThePlaneButtonComesOutWithTheFirstFarTower) {
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        // Removes the level saved by the round before, so that the button depends on this round's
        // value alone.
        Prefs::DeleteAll();
        Prefs::SetInt(TowerAttackable::CraftLevelKey(0), level);
        Load("map_1");
        Step();
        EXPECT_EQ(static_cast<PlaneBtn&>(*CallAPlane()._adsLimit)._btn->IsActiveSelf(), level == 1);
    }
}

TEST_F(DropsOnTheIsland, ThePlaneButtonTellsItsLimitOnceThenGoesUntilTheNextDay) {
    DateTime now = *DateTime::Parse("2026-03-10 12:00:00");
    // The lambda holds `now` by reference, so assigning to it later moves the device clock without
    // setting a new source.
    DeviceClock::SetSource([&now] { return now; });
    LoadColony();
    PlaneBtn& limit = static_cast<PlaneBtn&>(*CallAPlane()._adsLimit);
    SceneObject& button = *limit._btn->FindDescendant("button");
    while (limit.Counter() < limit._limitWatch) limit.AddToCounter();
    EXPECT_TRUE(limit._hint->Object().IsActiveSelf());
    EXPECT_FALSE(button.Find<Button>()->IsInteractable());
    // The hint stays for about five seconds; then it goes together with the button, and the save
    // remembers that it was shown.
    RunFor(5.2f);
    EXPECT_FALSE(limit._hint->Object().IsActiveSelf());
    EXPECT_FALSE(button.IsActiveSelf());
    EXPECT_EQ(Prefs::GetInt(PlaneBtn::kHintShownKey), 1);

    now = *DateTime::Parse("2026-03-11 08:00:00");
    // Called by hand after the clock has moved, since the day's reset is what is under test and
    // the map is not loaded again.
    limit.ClearPref();
    EXPECT_EQ(limit.Counter(), 0);
    EXPECT_EQ(Prefs::GetInt(PlaneBtn::kHintShownKey), 0);

    // A day with no plane called: the hint, kept by a change of map, is cleared on the next day all the same.
    Prefs::SetInt(PlaneBtn::kHintShownKey, 1);
    // The counter is already 0 here, so the reset may not depend on planes having been called.
    now = *DateTime::Parse("2026-03-12 08:00:00");
    limit.ClearPref();
    EXPECT_EQ(Prefs::GetInt(PlaneBtn::kHintShownKey), 0);
    // Takes the source off before `now` goes out of scope, as the lambda would otherwise refer to
    // a dead local.
    DeviceClock::SetSource({});
}

TEST_F(DropsOnTheIsland, TheNewWorldGiftPaysOnceEvenWhenItsMultiplierWasWrittenBackAsZero) {
    // Map 2 is saved as the current one before loading, so the gift window is already open when
    // the map stands.
    Prefs::SetInt(LoadNextLocation::kCurrentMapKey, 2);
    Prefs::SetInt(RewarderForNewWorld::kMultiplierKey, 0);  // as the location change leaves it
    LoadColony();
    RewarderForNewWorld& gift = *Scenes::FindAll<RewarderForNewWorld>(true).at(0);
    ASSERT_TRUE(gift._rewardWindow->IsWindowOpen());
    EXPECT_EQ(Prefs::GetInt(OpenCloseSelf::kUiIsOpenKey), 1) << "a window: the world keeps still behind it";
    Ui::LayOut();
    for (const Ui::Target& target : Ui::Targets())
        EXPECT_NE(target.name, "new_world/close") << "claimed, not dismissed";
    Wallet& wallet = *Registry().Wallet();
    const int keys = wallet.GetAmount(TypeCurrency::Keys);
    const int gems = wallet.GetAmount(TypeCurrency::Gems);
    TapShown("new_world/claim");
    // The full 100 keys and 500 gems are due although the saved multiplier is 0, which as a plain
    // factor would leave nothing.
    EXPECT_EQ(wallet.GetAmount(TypeCurrency::Keys), keys + 100);
    EXPECT_EQ(wallet.GetAmount(TypeCurrency::Gems), gems + 500);
    // The save holds the number of the map that was paid, 2 here, and not a simple yes.
    EXPECT_EQ(Prefs::GetInt(RewarderForNewWorld::kRewardGivenKey), 2);
    EXPECT_FALSE(gift._rewardWindow->IsWindowOpen());
    // The window counts as closed at once, but the shared open-window mark is checked only after a
    // second has been allowed for it to clear.
    RunFor(1);
    EXPECT_EQ(Prefs::GetInt(OpenCloseSelf::kUiIsOpenKey), 0);
    // Asks again on the same map: the recorded number has to keep the window shut.
    gift.TryShowNewWorldReward();
    EXPECT_FALSE(gift._rewardWindow->IsWindowOpen()) << "claimed for this map";
}

// Needs no map: the component and its text and button are put together by hand on a bare scene
// object.
class CountAdsBonusTest : public EngineTest {};

TEST_F(CountAdsBonusTest, TheDoubledOfferShowsItsSumAndWorksOnlyWithGems) {
    SceneObject& object = Root().AddChild("offer");
    CountAdsBonus& bonus = object.Add<CountAdsBonus>();
    bonus._textFormula = object.Add<Text>();
    bonus._btn = object.Add<Button>();
    // A sum of 0 still writes the formula but disables the button; the call with 7 then has to
    // enable it again.
    bonus.CountGemsForX2Plane(0);
    EXPECT_EQ(bonus._textFormula->Value(), "0 x 2 = 0");
    EXPECT_FALSE(bonus._btn->IsInteractable());
    bonus.CountGemsForX2Plane(7);
    EXPECT_EQ(bonus._textFormula->Value(), "7 x 2 = 14");
    EXPECT_TRUE(bonus._btn->IsInteractable());
}

}  // namespace
