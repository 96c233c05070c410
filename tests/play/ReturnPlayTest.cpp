// Whole-game stories of coming back: the earnings of the time away, their screen, the notifications that call the
// player back, and what a quit leaves behind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterClickable.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "events/AirDrop.h"
#include "frame/InstanceCollection.h"
#include "platform/clients/Notifications.h"
#include "platform/scene/Scenes.h"
#include "platform/timing/DateTime.h"
#include "services/OfflineReward.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;

// A fixed start makes the lengths of absence and the fire times exact, whatever the machine's own
// clock says.
const DateTime kMorning = *DateTime::Parse("2026-03-05 10:00:00");
constexpr int kWoodCapacity = 500;
// Leaves room for 500 - 100 = 400 wood, which is the most an absence can earn.
constexpr int kWoodHeld = 100;

/// After the tutorial, with the wood storage (id 3) holding 100 of 500 and the stone storage (id 6) empty, of 300.
Playtest& WithStorages(Playtest& game) {
    // These keys must be in the save before Start. A storage counts as built here through three of
    // them: the level by id, the level by name, and the building progress of that id at level 1.
    game.Set("TUTORIAL_DONE", 1);
    game.Set("CURRENT_ID_TUTOR", 26);
    game.Set("craft_lvl_3", 1);
    game.Set("craft_lvl_tree_storage", 1);
    game.Set("current_building_progress_3_1", 4);
    game.Set("craft_lvl_6", 1);
    game.Set("craft_lvl_stone_storage", 1);
    game.Set("current_building_progress_6_1", 4);
    game.Set(std::string(ResourceStorage::kMaxAmountKeyPrefix) + "Tree", kWoodCapacity);
    game.Set(std::string(ResourceStorage::kAmountKeyPrefix) + "Tree", kWoodHeld);
    game.Set(std::string(ResourceStorage::kMaxAmountKeyPrefix) + "Stone", 300);
    game.SetClock(kMorning);
    return game;
}

// Looked up on each call, because a relaunch replaces the instance and a kept reference would
// point into the closed game.
ResourceStorage& Wood() { return *ResourcesInstance::Instance->Tree(); }

std::vector<Notification> Reminders() {
    std::vector<Notification> reminders;
    for (const Notification& n : Notifications::Scheduled()) {
        // Number 100 marks the storage reminder and tells it apart from the eight call-backs,
        // which are numbered 1 to 8.
        if (n.number == 100) reminders.push_back(n);
    }
    return reminders;
}

class ComingBack : public WholeGame {
protected:
    Playtest& Started() {
        Playtest& game = WithStorages(ReturningPlayer());
        Launch(game);
        return game;
    }
    /// Quits, and launches the game again on the same save once `minutes` have passed on the device clock.
    Playtest& ComeBackAfter(double minutes) {
        // The time is read while the old game still runs, then carried over to the new one. A
        // negative number of minutes sets the clock back.
        const DateTime later = DeviceClock::Now().AddMinutes(minutes);
        game->Quit();
        // The old Playtest is destroyed before Game() makes the next, so references to it end here
        // and callers go on with the returned one.
        game.reset();
        Playtest& next = Game();
        // The clock has to be set before the launch, since the time away is worked out as the game
        // starts.
        next.SetClock(later);
        Launch(next);
        return next;
    }
    static void Launch(Playtest& game) {
        game.Start("map_1");
        EXPECT_TRUE(WaitForScene(game, kFirstMap));
        // Half a second lets the earnings screen come up, so that a check for its absence means
        // something too.
        game.Wait(0.5f);
    }
};

TEST_F(ComingBack, AnAbsenceEarnsByItsLengthAndAClockSetBackEarnsNothing) {
    struct Case {
        double minutes;
        int woodEarned;  // -1: no screen
    };
    // Nine minutes is too short for a screen. Ninety earn 250; at that rate 300 minutes would earn
    // over 800, but the storage has room for 400. Two hours backwards count as no absence.
    const Case cases[] = {{9, -1}, {90, 250}, {300, kWoodCapacity - kWoodHeld}, {-120, -1}};
    for (const Case& c : cases) {
        // Every case starts from an empty save, so wood claimed in the one before does not take up
        // room in this one.
        ForgetTheSave();
        Started();
        Playtest& game = ComeBackAfter(c.minutes);
        ASSERT_EQ(Shows(game, "offline/claim"), c.woodEarned >= 0) << c.minutes << " minutes away";
        if (c.woodEarned < 0) continue;
        // Read after the return and before the tap, so the difference shows that the claim itself
        // pays the wood.
        const int before = Wood().CurrentAmount();
        game.Tap("offline/claim");
        game.Wait(0.5f);
        EXPECT_EQ(Wood().CurrentAmount() - before, c.woodEarned) << c.minutes << " minutes away";
        EXPECT_FALSE(Shows(game, "offline/claim"));
        EXPECT_TRUE(game.Stats().errors.empty());
    }
}

TEST_F(ComingBack, AfterAClockSetBackTheNextAbsenceIsCountedFromTheLaunch) {
    Started();
    // From about 10:00 the clock goes back to about 00:00, and the next return is at about 01:30.
    // Counting from the old leave would still give a negative time and no screen, so the launch in
    // between must have saved a new starting point.
    ASSERT_FALSE(Shows(ComeBackAfter(-600), "offline/claim"));
    ASSERT_TRUE(Shows(ComeBackAfter(90), "offline/claim"));
    EXPECT_NEAR(InstanceCollection::Instance->OfflineReward()->MinutesOffline(), 90, 1)
        << "not the ten hours set back and more";
}

TEST_F(ComingBack, TheClaimWithACrateAlsoDropsTheCrateAndCountsAWatchedAd) {
    Started();
    Playtest& game = ComeBackAfter(90);
    const int before = Wood().CurrentAmount();
    game.Tap("offline/claim_crate");
    game.Wait(1);
    // The same 250 as a plain claim after 90 minutes; the crate comes on top and does not replace
    // it.
    EXPECT_EQ(Wood().CurrentAmount() - before, 250);
    EXPECT_EQ(SavedInt(game, "AdsWatched"), 1);
    EXPECT_FALSE(Shows(game, "offline/claim_crate"));
    std::vector<ResourceType> carried;
    for (const AirDrop* crate : Scenes::Root().FindAllInChildren<AirDrop>()) {
        for (const AirDropReward& reward : crate->AirdropRewards) carried.push_back(reward.Type);
    }
    // Comparing whole lists fixes the order and the total, so a second crate or a repeated reward
    // would fail as well.
    EXPECT_EQ(carried, (std::vector<ResourceType>{ResourceType::Tree, ResourceType::Stone}));
    EXPECT_TRUE(game.Stats().errors.empty());
}

TEST_F(ComingBack, ComingBackFromAPauseEarnsTooAndAnotherPauseIsCountedFromThere) {
    Playtest& game = Started();
    game.Pause();
    // The clock moves while the game is paused, so it is the resume that finds the 90 minutes
    // gone.
    game.SetClock(DeviceClock::Now().AddMinutes(90));
    game.Resume();
    game.Wait(0.5f);
    ASSERT_TRUE(Shows(game, "offline/claim"));
    game.Tap("offline/claim");
    game.Pause();
    game.SetClock(DeviceClock::Now().AddMinutes(5));
    game.Resume();
    game.Wait(0.5f);
    // Counted from the first pause the time would be 95 minutes and the screen would show again;
    // five minutes is below what earns one.
    EXPECT_FALSE(Shows(game, "offline/claim")) << "five minutes since the last pause";
}

TEST_F(ComingBack, EveryLeaveAsksForOneStorageReminderThatTheReturnTakesBack) {
    Playtest& game = Started();
    game.Pause();
    ASSERT_EQ(Reminders().size(), 1u);
    // The difference of two times is in seconds, so this reads as four hours, give or take 36
    // seconds.
    EXPECT_NEAR((Reminders()[0].fireTime - DeviceClock::Now()) / 3600, 4, 0.01);
    game.Resume();
    EXPECT_TRUE(Reminders().empty());

    // The first pause and resume check that taking a reminder back does not hinder the next one.
    // The quit then comes on top of a pause that has already asked for its own.
    game.Pause();
    game.Resume();
    game.Pause();
    game.Quit();
    EXPECT_EQ(Reminders().size(), 1u) << "a pause and then a quit leave one reminder, not two";
    ComeBackAfter(1);
    EXPECT_TRUE(Reminders().empty()) << "the start takes the reminder back";
}

TEST_F(WholeGame, LeavingBeforeTheWoodStorageStandsAsksForNoReminder) {
    Playtest& game = ReturningPlayer();
    // No storage keys are set here, so there is no store to fill and nothing to remind of.
    game.Set("TUTORIAL_DONE", 1);
    game.Start("map_1");
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    game.Pause();
    EXPECT_TRUE(Reminders().empty());
}

TEST_F(WholeGame, TheFirstStartCallsThePlayerBackEightTimesAndOnlyOnce) {
    Playtest& game = ReturningPlayer();
    game.SetClock(kMorning);
    game.Start("map_1");
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    const std::vector<Notification> scheduled = Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 8u);
    const double hours[] = {8, 12, 24, 36, 48, 60, 72, 90};
    // Scheduled() must give them in order of number: entry 0 is number 1 at eight hours, 18:00
    // that day, and entry 7 is number 8 at ninety hours.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(scheduled[i].number, i + 1);
        EXPECT_NEAR((scheduled[i].fireTime - kMorning) / 3600, hours[i], 0.01) << "notification " << i + 1;
        EXPECT_FALSE(scheduled[i].title.empty());
        EXPECT_EQ(scheduled[i].smallIcon, "small_icon");
    }
    EXPECT_EQ(scheduled[0].title, "Your storage is filling up");
    EXPECT_EQ(scheduled[0].largeIcon, "icon_res");
    EXPECT_EQ(scheduled[2].data, R"({"title": "Notification 3", "data": "200"})");
    // This saved mark outlives the restart below, where the count has to stay at 8 and not grow to
    // 16.
    EXPECT_EQ(SavedInt(game, "NOTIFICATIONSENDED"), 1);

    game.Restart();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    EXPECT_EQ(Notifications::Scheduled().size(), 8u) << "the second start schedules nothing";
}

TEST_F(WholeGame, AQuitRightAfterClosingAWindowLeavesTheWorldTappable) {
    Playtest& game = ReturningPlayer();
    game.Set(CharacterClickable::kAdviceHintShowedKey, 1);
    game.Start("map_1");
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    game.Wait(1);
    game.Tap("world/person_0");
    ASSERT_TRUE(WaitToSee(game, "character/close", 2));
    game.Tap("character/close");
    // No wait stands between the tap and the restart, so the quit catches the window while it is
    // still closing. A wait here would let the closing finish and empty the test of its point.
    game.Restart();
    ASSERT_TRUE(WaitForScene(game, kFirstMap));
    game.Wait(1);
    game.Tap("world/person_0");
    EXPECT_TRUE(WaitToSee(game, "character/close", 2)) << "the world ignores taps";
}

}  // namespace
