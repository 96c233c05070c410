// Whole-game stories of the pets: a cage that opens once enough ads were watched, the first pet's tutorial and a
// feed to the next level, and the pets' reward button with its daily limit, all by touches.
#include <string>

#include <gtest/gtest.h>

#include "economy/ResourceStorage.h"
#include "events/CageModel.h"
#include "events/LevelPet.h"
#include "events/PetMoving.h"
#include "events/PetViewShop.h"
#include "frame/IconBurst.h"
#include "platform/timing/DateTime.h"
#include "platform/timing/Time.h"
#include "platform/ui/Ui.h"
#include "services/AllAds.h"
#include "services/DialogCraft.h"
#include "services/ShopBalance.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

constexpr int kAntEaterAds = 3;     // the first cage's threshold
constexpr int kAntEaterStep = 60;   // food from level 1 to level 2
constexpr int kRewardsADay = 5;     // the pets' reward button's daily limit
constexpr int kPastEveryCage = 20;  // watched ads past the last cage's threshold, so that no offer opens

/// Taps the advice's button until the typewriter is done and the window goes.
bool CloseTheAdvice(Playtest& game) {
    if (!WaitToSee(game, "advice/close", 10)) return false;
    return game.WaitUntil(
        [&] {
            if (Shows(game, "advice/close")) game.Tap("advice/close");
            return !Shows(game, "advice/close");
        },
        15);
}

/// The HUD's shop button, then the pets' tab.
void OpenThePetsTab(Playtest& game) {
    game.Tap("hud/shop");
    ASSERT_TRUE(WaitToSee(game, "shop/tab_2"));
    game.Tap("shop/tab_2");
}

/// The apples that leave the shop's food balance.
IconBurst& FoodBurst() { return *Scenes::Root().FindInChildren<ShopBalance>(true)->_particle; }

int LevelUps(Playtest& game) {
    int reports = 0;
    for (const AnalyticsEvent& event : game.Events()) reports += event.name == "pet_lvls" ? 1 : 0;
    return reports;
}

Playtest& AfterTheTutorialWithFood(WholeGame& story, Playtest& game) {
    game.Set(TutorList::kTutorialDoneKey, 1);
    game.Set(std::string(ResourceStorage::kMaxAmountKeyPrefix) + "Food", 200);
    game.Set(std::string(ResourceStorage::kAmountKeyPrefix) + "Food", 150);
    game.Set("craft_lvl_4", 1);
    game.Set("craft_lvl_food_storage", 1);
    (void)story;
    return game;
}

TEST_F(WholeGame, TheAntEaterLeavesItsCageRunsItsTutorialAndIsFedToItsSecondLevel) {
    Playtest& game = AfterTheTutorialWithFood(*this, ReturningPlayer());
    game.Set("AdsWatched", kAntEaterAds);
    game.Start();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));

    // The count stands at the first cage's threshold: its offer opens, and even its red X leads to the pets' cards
    // (the golem's story in the shop takes its button).
    ASSERT_TRUE(WaitToSee(game, "pet_offer/shop"));
    game.Tap("pet_offer/close");
    ASSERT_TRUE(WaitToSee(game, "shop/pet_0"));
    game.Tap("shop/pet_0");
    EXPECT_EQ(SavedInt(game, PetViewShop::TakenKey(0)), 1);
    EXPECT_FALSE(Shows(game, "shop/close")) << "the shop steps aside for the cage";

    // The cage opens, the ant-eater comes out and its tutorial holds the clock until it is tapped.
    game.Wait(4);
    EXPECT_EQ(SavedInt(game, CageModel::OpenedKey(0)), 1);
    ASSERT_TRUE(CloseTheAdvice(game)) << "the pet tutorial's advice";
    EXPECT_EQ(SavedInt(game, DialogCraft::ShownKey(0)), 1);
    ASSERT_TRUE(WaitToSee(game, "world/pet_0", 20)) << "the pet offers its first gems";
    game.Tap("world/pet_0");
    EXPECT_EQ(SavedInt(game, std::string{PetMoving::IsFirstSpawn}), 1);
    ASSERT_TRUE(CloseTheAdvice(game)) << "the ant-eater's own advice";
    EXPECT_EQ(SavedInt(game, DialogCraft::ShownKey(1)), 1);
    EXPECT_EQ(Time::Scale(), 1);

    // The shop's pets tab leads back to the card, where one feed fills the first bar.
    game.Events();
    OpenThePetsTab(game);
    ASSERT_TRUE(WaitToSee(game, "shop/feed_0"));
    game.Tap("shop/feed_0");
    EXPECT_TRUE(FoodBurst().IsPlaying()) << "the apples leave the balance";
    game.Wait(1.5f);
    EXPECT_FALSE(FoodBurst().Object().IsActiveSelf());
    EXPECT_EQ(SavedInt(game, LevelPet::ExpKey(0)), kAntEaterStep);
    EXPECT_EQ(SavedInt(game, std::string(ResourceStorage::kAmountKeyPrefix) + "Food"), 150 - kAntEaterStep);
    EXPECT_EQ(LevelUps(game), 1);
    game.Tap("shop/close");
    game.Wait(1);

    // After a restart the cage stands open and the pet is out at its level.
    game.Restart();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    game.Wait(3);
    EXPECT_FALSE(Shows(game, "pet_offer/shop"));
    OpenThePetsTab(game);
    ASSERT_TRUE(WaitToSee(game, "shop/feed_0"));
    game.Wait(1.5f);
    EXPECT_EQ(LevelUps(game), 0) << "a total on a threshold loads at the level it had";
}

/// Where the pets' reward button is on the screen, whatever covers it.
Vec2 RewardButtonPoint() {
    for (const Ui::Target& target : Ui::Targets()) {
        if (target.name == "shop/pet_ads") return target.point;
    }
    ADD_FAILURE() << "the pets' reward button is not shown";
    return Vec2{0};
}

TEST_F(WholeGame, ThePetsRewardButtonStopsAtItsDailyLimitAndComesBackOnTheNextDay) {
    Playtest& game = AfterTheTutorialWithFood(*this, ReturningPlayer());
    game.Set(AllAds::kAdsWatchedKey, kPastEveryCage);
    const DateTime evening = *DateTime::Parse("2026-03-05 21:00:00");
    game.SetClock(evening);
    game.Start();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    game.Wait(2);
    OpenThePetsTab(game);
    ASSERT_TRUE(WaitToSee(game, "shop/pet_ads", 1));
    for (int i = 0; i < kRewardsADay; ++i) {
        game.Tap("shop/pet_ads");
        game.Wait(0.2f);
    }
    EXPECT_EQ(SavedInt(game, AllAds::kAdsWatchedKey), kPastEveryCage + kRewardsADay);

    // The day's rewards are spent: the cover takes the touch, and still does after a restart on the same day.
    game.Tap(RewardButtonPoint());
    EXPECT_EQ(SavedInt(game, AllAds::kAdsWatchedKey), kPastEveryCage + kRewardsADay);
    game.Tap("shop/close");
    game.Restart();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    game.Wait(2);
    OpenThePetsTab(game);
    game.Tap(RewardButtonPoint());
    EXPECT_EQ(SavedInt(game, AllAds::kAdsWatchedKey), kPastEveryCage + kRewardsADay);

    // Past midnight the tab, opened again, pays once more.
    game.Tap("shop/close");
    game.SetClock(evening.AddHours(4));
    game.Wait(1);
    OpenThePetsTab(game);
    game.Tap("shop/pet_ads");
    EXPECT_EQ(SavedInt(game, AllAds::kAdsWatchedKey), kPastEveryCage + kRewardsADay + 1);
    EXPECT_TRUE(game.Stats().errors.empty());
}

}  // namespace
