/*
 * Exercises the character upgrades that are paid for with food, from the button press to the saved
 * level, the price, the event and the red dot. The base fixture supplies the scene, and Build
 * takes the starting food stock; the tests then open the window and press a view's button, or call
 * the buy operation directly where a press would be blocked or the price should be 0. Levels start
 * at 1, so the number of upgrades bought is the level minus one. Saved values and price settings
 * must be in place before Build.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UpgradeWindowsScene.h"
#include "economy/RedDotUpgrade.h"
#include "platform/clients/Analytics.h"
#include "services/TutorList.h"

namespace {

// Adds shortcuts to the shared window scene; most cases use the move speed view as the example for
// the other stats.
class FoodUpgradesTest : public UpgradeWindowsScene {
protected:
    UpgradeFoodStatsView& MoveSpeed() const { return View(&UpgradeByFoodButtons::MoveSpeed); }
    /// Opens the window, so that its views take their first frame.
    void Open() {
        windows->upgradeWindow.Open();
        RunFor(0.3f);
    }
};

TEST_F(FoodUpgradesTest, EveryViewBuysItsOwnStatForFoodAndSavesIt) {
    // One row ties a view to the stat it must raise. The level and price entries are member
    // functions of CharacterStats, called on the live stats, so they give the current value at
    // each call.
    struct Case {
        Ref<UpgradeFoodStatsView> UpgradeByFoodButtons::*view;
        std::function<int(const CharacterStats&)> level;
        const char* levelKey;
        std::function<int(const CharacterStats&)> price;
    };
    const std::vector<Case> cases = {
        {&UpgradeByFoodButtons::MoveSpeed, &CharacterStats::MoveSpeedLvl, CharacterStats::kMoveSpeedLvlKey,
         &CharacterStats::CurrentMoveSpeedPrice},
        {&UpgradeByFoodButtons::BuildingSpeed, &CharacterStats::BuildingSpeedLvl, CharacterStats::kBuildingSpeedLvlKey,
         &CharacterStats::CurrentBuildingSpeedPrice},
        {&UpgradeByFoodButtons::WoodGatheringSpeed, &CharacterStats::WoodGatheringSpeedlvl,
         CharacterStats::kWoodGatheringLvlKey, &CharacterStats::CurrentWoodGatheringDurationPrice},
        {&UpgradeByFoodButtons::StoneGatherinSpeed, &CharacterStats::StoneGatheringSpeedlvl,
         CharacterStats::kStoneGatheringLvlKey, &CharacterStats::CurrentStoneGatheringDurationPrice},
        {&UpgradeByFoodButtons::FoodGatherinSpeed, &CharacterStats::FoodGatheringSpeedlvl,
         CharacterStats::kFoodGatheringLvlKey, &CharacterStats::CurrentFoodGatheringDurationPrice},
        {&UpgradeByFoodButtons::IronGatherinSpeed, &CharacterStats::IronGatheringSpeedlvl,
         CharacterStats::kIronGatheringLvlKey, &CharacterStats::CurrentIronGatheringDurationPrice},
    };
    // The stock has to cover one upgrade of each of the six stats, as nothing refills it between
    // the clicks.
    Build(60);
    Open();
    int upgraded = 0;
    EventManager::Instance->OnStatsUpdraded.Bind(*food, [&] { ++upgraded; });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        UpgradeFoodStatsView& view = View(c.view);
        // Stock, reservation and price are read before the click, because the purchase lowers the
        // first two and can raise the third.
        const int stock = food->CurrentAmount();
        const int future = food->FutureAmount();
        const int price = c.price(*stats);
        view.GetButton()->Click();
        EXPECT_EQ(c.level(*stats), 2) << i;
        EXPECT_EQ(Prefs::GetInt(c.levelKey), 2) << i;
        EXPECT_EQ(food->CurrentAmount(), stock - price) << i;
        EXPECT_EQ(food->FutureAmount(), future - price) << i << ": the reservation goes down with the stock";
        // One event per purchase: after the third row the count is 3.
        EXPECT_EQ(upgraded, static_cast<int>(i) + 1);
        // The other stats are untouched.
        for (std::size_t j = i + 1; j < cases.size(); ++j) EXPECT_EQ(cases[j].level(*stats), 1) << i << " " << j;
    }
}

TEST_F(FoodUpgradesTest, TheLevelLineCountsUpgradesAndTheEventCarriesTheLevelBefore) {
    moveSpeedPrice = 5;
    Build(30);
    Open();
    // At level 1 nothing has been bought and the line is empty; level 2 reads "Lvl 1".
    EXPECT_EQ(TextOf(MoveSpeed()._currentLvl), "");
    EXPECT_EQ(TextOf(MoveSpeed()._priceTxt), "5");
    // Takes away the events recorded so far, so that the comparison below sees only those of the
    // click.
    Analytics::TakeEvents();
    MoveSpeed().GetButton()->Click();
    EXPECT_EQ(TextOf(MoveSpeed()._currentLvl), "Lvl 1");
    // 5 at 1.25 a level: 6.25 to the nearest.
    EXPECT_EQ(TextOf(MoveSpeed()._priceTxt), "6");
    EXPECT_EQ(Analytics::TakeEvents(), (std::vector<AnalyticsEvent>{{"char_upgrades", {{"move_speed", "1"}}}}));
}

TEST_F(FoodUpgradesTest, TheButtonFollowsTheFoodAndTooLittleBuysNothing) {
    moveSpeedPrice = 30;
    Build(30);
    Open();
    // A stock equal to the price is enough; one unit less, 29 against 30, locks the button.
    EXPECT_TRUE(MoveSpeed().GetButton()->IsInteractable());
    food->SubtractAmount(1);
    EXPECT_FALSE(MoveSpeed().GetButton()->IsInteractable());
    // A press that gets through anyway, as the window's own buy operation.
    windows->upgrades.BuyUpgradeBuildingMoveSpeed(MoveSpeed(), 30, 1);
    // The purchase checks the stock itself and does not rely on the button: neither the level nor
    // the food moves.
    EXPECT_EQ(stats->MoveSpeedLvl(), 1);
    EXPECT_EQ(food->CurrentAmount(), 29);
}

TEST_F(FoodUpgradesTest, TheLastUpgradeHidesTheButtonBehindTheMaximumPlate) {
    Build(kFoodCapacity);
    Open();
    UpgradeFoodStatsView& view = MoveSpeed();
    // Nineteen purchases lead from level 1 to 20. The price of 0 keeps food out of the test, and
    // the level is read again on each pass because the call expects the current one.
    for (int i = 0; i < 19; ++i) windows->upgrades.BuyUpgradeBuildingMoveSpeed(view, 0, stats->MoveSpeedLvl());
    EXPECT_EQ(stats->MoveSpeedLvl(), 20);
    EXPECT_TRUE(view.GetButton()->Object().IsActiveSelf());
    EXPECT_FALSE(view.IsMaxLvl());
    // Level 20 still offers one upgrade. This one leads to 21, the maximum, which the level line
    // shows as 20 upgrades.
    windows->upgrades.BuyUpgradeBuildingMoveSpeed(view, 0, stats->MoveSpeedLvl());
    EXPECT_TRUE(view.IsMaxLvl());
    EXPECT_FALSE(view.GetButton()->Object().IsActiveSelf());
    EXPECT_TRUE(view._maxLvlPlane->IsActiveSelf());
    EXPECT_EQ(TextOf(view._currentLvl), "Lvl 20");
}

TEST_F(FoodUpgradesTest, TheTutorialStepLocksAllButMoveSpeedWhichMovesItOn) {
    // The step is saved before Build so that the views find the tutorial already at it when they
    // start.
    Prefs::SetInt(TutorList::kCurrentStepKey, UpgradeFoodStatsView::kTutorialStep);
    Build(20);
    // The tutorial saves its own step.
    registry->TutorList = &Root().AddChild("tutorial").Add<TutorList>();
    Open();
    RunFor(0.5f);
    UpgradeFoodStatsView& building = View(&UpgradeByFoodButtons::BuildingSpeed);
    EXPECT_FALSE(building.GetButton()->IsInteractable()) << "locked at the step";
    TapShown("upgrades/move_speed");
    EXPECT_EQ(stats->MoveSpeedLvl(), 2);
    // The purchase moves the step on by one; the second tap below is made past that step and must
    // leave it alone.
    EXPECT_EQ(Prefs::GetInt(TutorList::kCurrentStepKey), UpgradeFoodStatsView::kTutorialStep + 1);
    // The added food makes the views redraw, and the redraw is what unlocks the other button.
    food->AddAmount(1, ResourceType::Food);
    EXPECT_TRUE(building.GetButton()->IsInteractable()) << "unlocked at the next redraw";
    // Only that step moves on.
    TapShown("upgrades/move_speed");
    EXPECT_EQ(Prefs::GetInt(TutorList::kCurrentStepKey), UpgradeFoodStatsView::kTutorialStep + 1);
}

TEST_F(FoodUpgradesTest, AFullFoodStorageShowsTheRedDotUntilAnUpgradeOrAPetTakesFood) {
    // One unit below capacity, so the single unit added next fills the storage and turns the dot
    // on.
    Build(kFoodCapacity - 1);
    SceneObject& dot = *windows->upgradeButton.Object().Get<RedDotUpgrade>()._redDot;
    EXPECT_FALSE(dot.IsActiveSelf());
    food->AddAmount(1, ResourceType::Food);
    EXPECT_TRUE(dot.IsActiveSelf());
    Open();
    // The price leaves the stock below capacity, and one unit may not fill it again unless the
    // price was 1.
    MoveSpeed().GetButton()->Click();
    EXPECT_FALSE(dot.IsActiveSelf());
    food->AddAmount(1, ResourceType::Food);
    EXPECT_TRUE(dot.IsActiveSelf());
    // Only the event is raised and the test takes no food itself, so the dot has to go off on the
    // event.
    EventManager::Instance->FoodAmountChanged();
    EXPECT_FALSE(dot.IsActiveSelf());
}

TEST_F(FoodUpgradesTest, NoRedDotWhenEverythingIsBought) {
    for (const char* key : {CharacterStats::kMoveSpeedLvlKey, CharacterStats::kBuildingSpeedLvlKey,
                            CharacterStats::kWoodGatheringLvlKey, CharacterStats::kStoneGatheringLvlKey,
                            CharacterStats::kFoodGatheringLvlKey, CharacterStats::kIronGatheringLvlKey}) {
        // Level 21 is the maximum, 20 upgrades above the first level. With all six stats there,
        // even a full storage must not show the dot.
        Prefs::SetInt(key, 21);
    }
    Build(kFoodCapacity);
    EXPECT_FALSE(windows->upgradeButton.Object().Get<RedDotUpgrade>()._redDot->IsActiveSelf());
    // The window still opens from the button when there is nothing left to buy.
    TapShown("hud/upgrades");
    RunFor(0.5f);
    EXPECT_TRUE(windows->upgradeWindow.IsWindowOpen());
    EXPECT_TRUE(MoveSpeed()._maxLvlPlane->IsActiveSelf());
}

}  // namespace
