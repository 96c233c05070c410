// The saved cool-downs of free cards and stations, the new-items label, the daily ad limit and the ad wrapper.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "frame/EventManager.h"
#include "platform/clients/Ads.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdLoaders.h"
#include "services/AdsLimit.h"
#include "services/AllAds.h"
#include "services/BtnShopAbstract.h"
#include "services/GlobalTimer.h"
#include "services/TimerShopItem.h"
#include "support/EngineTest.h"

namespace {

// The parsed value is dereferenced unchecked, so only text in the form "2026-03-05 10:00:00" may
// be passed.
DateTime At(const char* text) { return *DateTime::Parse(text); }

/// A device clock that the test sets.
class ClockTest : public EngineTest {
protected:
    ClockTest() {
        // The source reads `_now` at each call, so a later SetClock takes effect without
        // registering again.
        DeviceClock::SetSource([this] { return _now; });
    }
    // The source holds `this`, so it is replaced before the fixture goes. This destructor runs
    // before EngineTest's, so the engine shuts down without a pointer to a dead fixture.
    ~ClockTest() override { DeviceClock::SetSource({}); }

    void SetClock(const char* text) { _now = At(text); }

    DateTime _now = At("2026-03-05 10:00:00");
};

class Card : public BtnShopAbstract {
public:
    // Buying does nothing, because these tests only watch whether the card's button is shown.
    void Buy() override {}
};

/// A free card on the shop's page and its cool-down of four hours.
class CooldownTest : public ClockTest {
protected:
    // Wires the timer by hand and leaves Init to the test, so a test can write saved keys first
    // and then see what Init makes of them.
    void Build() {
        SceneObject& page = Root().AddChild("page");
        card = &page.AddChild("card").Add<Card>();
        card->_btn = &card->Object().AddChild("buy").Add<Button>();
        timer = &Root().AddChild("timers").AddChild("free").Add<TimerShopItem>();
        timer->_timerId = "free";
        // In minutes: a start at 10:00 ends at 14:00.
        timer->_minutesBeforeFree = 240;
        timer->_isShopTimer = true;
        timer->_btnShop = card;
        timer->_timerText = &page.AddChild("countdown").Add<Text>("");
        timer->_timerParent = &page.AddChild("frame");
        timer->_timerParent->SetActive(false);
        Step();
    }
    bool ButtonShown() const { return card->Button()->Object().IsActiveSelf(); }
    std::string Countdown() const { return timer->_timerText->Value(); }

    Card* card = nullptr;
    TimerShopItem* timer = nullptr;
};

TEST_F(CooldownTest, AFreeCardUsedAtTenWaitsUntilTwoOnTheDeviceClockAndResumesAfterARestart) {
    Build();
    timer->Init();
    EXPECT_TRUE(timer->CheckEnableNewReward());
    timer->TimerStart();
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(timer->_timerParent->IsActiveSelf());
    EXPECT_EQ(Prefs::GetString("PrefsEndTime_free"), "2026-03-05 14:00:00");
    EXPECT_EQ(Prefs::GetInt("TimerPrefsCollected_free"), 1);
    EXPECT_FALSE(timer->CheckEnableNewReward());

    // A second start while it runs keeps the end.
    SetClock("2026-03-05 11:00:00");
    // Counting afresh from 11:00 would move the end to 15:00.
    timer->TimerStart();
    EXPECT_EQ(timer->EndTime(), At("2026-03-05 14:00:00"));

    // The game is closed and started again at noon: the cool-down goes on from its saved end.
    SceneObject& again = Root().AddChild("timers again");
    // The same id leads to the same saved keys, which is how this second timer stands in for the
    // one after a restart. Its button and frame are left unset, so it must count down without
    // them.
    TimerShopItem& resumed = again.Add<TimerShopItem>();
    resumed._timerId = "free";
    resumed._minutesBeforeFree = 240;
    resumed._timerText = timer->_timerText;
    SetClock("2026-03-05 12:00:00");
    resumed.Init();
    EXPECT_TRUE(resumed.IsActive());
    Step();
    // From 12:00:00 to the saved end at 14:00:00 is two hours.
    EXPECT_EQ(resumed._timerText->Value(), "02:00:00");
    SetClock("2026-03-05 13:00:30");
    Step();
    EXPECT_EQ(resumed._timerText->Value(), "59:30") << "an hour or less is written as minutes and seconds";
}

TEST_F(CooldownTest, AtItsEndTheButtonComesBackTheFlagClearsAndTheStationsHear) {
    Build();
    int finished = 0;
    timer->IsTimerFinished.Bind(*card, [&] { ++finished; });
    timer->Init();
    timer->TimerStart();
    // The clock stands exactly on the end, so zero time left already counts as finished.
    SetClock("2026-03-05 14:00:00");
    Step();
    EXPECT_FALSE(timer->IsActive());
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(timer->_timerParent->IsActiveSelf());
    // The flag returns to 0 here because a running timer reached its end. An end that passed
    // before Init leaves it at 1, as the next test shows.
    EXPECT_EQ(Prefs::GetInt("TimerPrefsCollected_free"), 0);
    EXPECT_EQ(finished, 1);
    Step();
    EXPECT_EQ(finished, 1) << "it ends once";
}

TEST_F(CooldownTest, AnEndThatPassedWhileTheGameWasClosedIsNotResumed) {
    // These two keys are what a run leaves behind, with an end one hour before the fixture's clock
    // of 10:00.
    Prefs::SetString("PrefsEndTime_free", "2026-03-05 09:00:00");
    Prefs::SetInt("TimerPrefsCollected_free", 1);
    Build();
    timer->Init();
    EXPECT_FALSE(timer->IsActive());
    EXPECT_TRUE(ButtonShown());
    // The reward is free although the collected flag is still 1, so the flag alone does not decide
    // the answer.
    EXPECT_TRUE(timer->CheckEnableNewReward());
    EXPECT_EQ(Prefs::GetInt("TimerPrefsCollected_free"), 1) << "until the next use overwrites it";
}

TEST_F(CooldownTest, AnEndThatCannotBeReadCountsAsNone) {
    // Slashes and a missing seconds part make this text unreadable as a saved end, while the flag
    // still claims a running cool-down.
    Prefs::SetString("PrefsEndTime_free", "5/3/2026 14:00");
    Prefs::SetInt("TimerPrefsCollected_free", 1);
    Build();
    timer->Init();
    EXPECT_FALSE(timer->IsActive());
    // The unreadable end must not block a new start, which counts from the clock: 10:00 plus 240
    // minutes.
    timer->TimerStart();
    EXPECT_EQ(timer->EndTime(), At("2026-03-05 14:00:00"));
}

TEST_F(CooldownTest, ADeviceClockSetBackLeavesNoMoreThanOneWholeCooldownToWait) {
    Build();
    timer->Init();
    timer->TimerStart();
    // One day back, the saved end would be 28 hours away. The wait is cut to the full 240 minutes,
    // which gives a new end at 14:00 on the earlier day.
    SetClock("2026-03-04 10:00:00");
    Step();
    EXPECT_EQ(Countdown(), "04:00:00");
    // The shortened end is saved as well, so a restart would not bring the long wait back.
    EXPECT_EQ(Prefs::GetString("PrefsEndTime_free"), "2026-03-04 14:00:00");
    // Set forward past the end, the card is free at once.
    SetClock("2026-03-06 10:00:00");
    Step();
    EXPECT_FALSE(timer->IsActive());
}

TEST_F(CooldownTest, AStationsCountdownCarriesTheWaitingCaption) {
    Build();
    // This flag selects the captioned form of the countdown in place of the bare time.
    timer->_isBuilding = true;
    timer->Init();
    timer->TimerStart();
    Step();
    // Searching for a part leaves the caption's own wording open. The spaces are part of the
    // expected text and differ between the hours form here and the minutes form below.
    EXPECT_NE(Countdown().find(" <color=#05E000>04:00:00</color>"), std::string::npos) << Countdown();
    SetClock("2026-03-05 13:30:00");
    Step();
    EXPECT_NE(Countdown().find(" <color=#05E000>30:00 </color> "), std::string::npos) << Countdown();
}

TEST_F(CooldownTest, TheNewItemsLabelShowsWithinTenSecondsOfAFreeCardComingBack) {
    Build();
    SceneObject& label = Root().AddChild("new");
    label.SetActive(false);
    timer->TimerStart();
    SceneObject& keeper = Root().AddChild("global timer");
    // The object stays inactive until its timers and label are set, so the component does not
    // start with empty fields.
    keeper.SetActive(false);
    GlobalTimer& global = keeper.Add<GlobalTimer>();
    global._timers = {timer};
    global._shopLabelNew = &label;
    keeper.SetActive(true);
    // RunFor advances frame time only; the device clock stays at 10:00. Eleven seconds are enough
    // for a ten-second check to have come round while the card still waits.
    RunFor(11);
    EXPECT_FALSE(label.IsActiveSelf()) << "the card still cools down";
    SetClock("2026-03-05 14:00:00");
    // The clock may jump at any point between two checks, so the run lasts slightly longer than
    // one whole interval.
    RunFor(10.5f);
    EXPECT_TRUE(label.IsActiveSelf());
}

/// A button with a daily limit of ten, counting how often it was told that the day's uses are spent.
class LimitedButton : public AdsLimit {
public:
    int spent = 0;

protected:
    void DoAfterLimit() override { ++spent; }
};

class DailyLimitTest : public ClockTest {
protected:
    // Each call adds a fresh button with the same id, which acts as a new start of the game on the
    // same saved count. The id is set while the object is inactive because the saved keys are
    // built from it: "plane_btn" for the count and "plane_btn_date" for the day.
    LimitedButton& Start() {
        SceneObject& object = Root().AddChild("plane button");
        object.SetActive(false);
        LimitedButton& button = object.Add<LimitedButton>();
        button._btnIdPref = "plane_btn";
        object.SetActive(true);
        Step();
        return button;
    }
};

TEST_F(DailyLimitTest, TheTenthUseOfTheDaySpendsItAndAStartWithTenSpendsItAtOnce) {
    LimitedButton& button = Start();
    for (int i = 0; i < 9; ++i) button.AddToCounter();
    EXPECT_EQ(button.spent, 0);
    button.AddToCounter();
    EXPECT_EQ(button.spent, 1);
    EXPECT_EQ(Prefs::GetInt("plane_btn"), 10);

    // No use is added here: the start itself reads the saved 10 and reports the limit.
    LimitedButton& later = Start();
    EXPECT_EQ(later.spent, 1);
    EXPECT_EQ(later.Counter(), 10);
}

TEST_F(DailyLimitTest, ANewCalendarDayStartsTheCountAgain) {
    struct Case {
        const char* stamp;
        const char* today;
        bool newDay;
    };
    // Calendar dates are compared, not elapsed hours. The first row goes back almost a whole day
    // within one date and keeps its 10, while the second is only 22 hours on and starts again.
    const Case cases[] = {
        {"2026-03-05 23:59:00", "2026-03-05 00:10:00", false},
        {"2026-03-05 10:00:00", "2026-03-06 08:00:00", true},
        // The same day of another month is another day.
        {"2026-03-05 10:00:00", "2026-04-05 10:00:00", true},
        {"2026-03-05 10:00:00", "2027-03-05 10:00:00", true},
        // A clock set back to an earlier day counts as a new one too.
        {"2026-03-05 10:00:00", "2026-03-04 10:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stamp) + " then " + c.today);
        Prefs::SetInt("plane_btn", 10);
        Prefs::SetString("plane_btn_date", c.stamp);
        SetClock(c.today);
        LimitedButton& button = Start();
        // With a saved 10, a start on the same day is spent at once; a new day drops the count to
        // 0 and reports nothing.
        EXPECT_EQ(button.spent, c.newDay ? 0 : 1);
        EXPECT_EQ(Prefs::GetInt("plane_btn"), c.newDay ? 0 : 10);
        if (c.newDay) {
            EXPECT_EQ(Prefs::GetString("plane_btn_date"), std::string(c.today));
        }
        // Putting a button away can write both keys, so it happens before the next case sets its
        // own.
        button.Object().SetActive(false);
    }
}

TEST_F(DailyLimitTest, AStampThatCannotBeReadCountsAsTodays) {
    Prefs::SetInt("plane_btn", 4);
    Prefs::SetString("plane_btn_date", "05.03.2026 10:00");
    LimitedButton& button = Start();
    // The count of 4 survives, and the stamp is replaced by the current time so that the next
    // start can read it.
    EXPECT_EQ(button.Counter(), 4);
    EXPECT_EQ(Prefs::GetString("plane_btn_date"), "2026-03-05 10:00:00");
}

TEST_F(DailyLimitTest, ADayThatTurnsWhileTheGameRunsIsNotStampedAway) {
    LimitedButton& button = Start();
    for (int i = 0; i < 10; ++i) button.AddToCounter();
    SetClock("2026-03-06 09:00:00");
    // The button is put away after midnight: the old day's count does not move into the new day.
    button.Object().SetActive(false);
    // Saving the 10 under the new date would leave the new day spent before its first use.
    EXPECT_EQ(Prefs::GetInt("plane_btn"), 0);
    EXPECT_EQ(Prefs::GetString("plane_btn_date"), "2026-03-06 09:00:00");
    LimitedButton& next = Start();
    EXPECT_EQ(next.Counter(), 0);
    EXPECT_EQ(next.spent, 0);
}

class AdsWrapperTest : public EngineTest {
protected:
    // Keys and units are filled in while the object is inactive, because activating it starts the
    // service with them.
    AllAds& AddWrapper(const std::string& name, bool ios) {
        SceneObject& object = Root().AddChild(name);
        object.SetActive(false);
        AllAds& ads = object.Add<AllAds>();
        ads._serviceKey = "key-from-the-settings";
        ads._android = {"inter-android", "rewarded-android", "banner-android"};
        ads._ios = {"inter-ios", "rewarded-ios", "banner-ios"};
        ads._iosBuild = ios;
        object.SetActive(true);
        return ads;
    }
};

TEST_F(AdsWrapperTest, TheFirstWrapperStartsTheServiceWithItsPlatformsUnitsAndASecondGoes) {
    AllAds& first = AddWrapper("ads", true);
    EXPECT_TRUE(Ads::IsInitialized());
    EXPECT_EQ(AllAds::instance.Get(), &first);
    EXPECT_EQ(first.RewardedId, "rewarded-ios");
    EXPECT_EQ(first.InterId, "inter-ios");
    AllAds& second = AddWrapper("second ads", false);
    EXPECT_TRUE(second.Object().IsDestroyPending());
    // A frame passes so the pending destruction can run, and the first wrapper must still be the
    // instance afterwards.
    Step();
    EXPECT_EQ(AllAds::instance.Get(), &first);
}

TEST_F(AdsWrapperTest, EachPaidRewardCountsOnceAndTellsTheBus) {
    EventManager& bus = Root().AddChild("bus").Add<EventManager>();
    AllAds& ads = AddWrapper("ads", false);
    int heard = 0;
    bus.OnAdsWathed.Bind(ads, [&] { ++heard; });
    ads.AdsShowedCounter(true);
    ads.AdsShowedCounter(true);
    EXPECT_EQ(Prefs::GetInt(AllAds::kAdsWatchedKey), 2);
    EXPECT_EQ(heard, 2);
    // An interstitial pays no reward, so the count stays at 2.
    ads.ShowInterstitialAd("close_window", 2);
    EXPECT_EQ(Prefs::GetInt(AllAds::kAdsWatchedKey), 2);
}

TEST_F(AdsWrapperTest, TheLoadersTryAgainAfterTwoFourEightAndAtMostSixtyFourSeconds) {
    Root().AddChild("consent").Add<GDRPPermissions>();
    AddWrapper("ads", false);
    Rewarded& rewarded = Root().AddChild("rewarded").Add<Rewarded>();
    // A value other than 0 makes the local service fail each load. The two frames below let the
    // first load be asked for and then answered.
    Ads::SetLocalFailure(3);
    Step();
    Step();
    EXPECT_EQ(rewarded.RetryAttempt(), 1);
    // The wait is two to the power of the attempt, capped at 64: attempt 1 waits 2 seconds,
    // attempt 6 waits 64, and attempt 7 waits 64 instead of 128.
    for (float wait : {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f}) {
        const int before = rewarded.RetryAttempt();
        float waited = 0;
        // The bound of 100 seconds ends the loop if no retry ever comes.
        while (rewarded.RetryAttempt() == before && waited < 100) {
            Step(0.05f);
            // Time is counted in steps of 0.05, so the tolerance of 0.12 covers two frames of
            // delay.
            waited += 0.05f;
        }
        // The service answers a load a frame after it is asked.
        EXPECT_NEAR(waited, wait, 0.12f) << "the failure after " << before;
    }
    Ads::SetLocalFailure(0);
    // The last failure left a wait of 64 seconds, so 65 reach the next load, whose success sets
    // the attempts back to 0.
    RunFor(65, 0.1f);
    EXPECT_EQ(rewarded.RetryAttempt(), 0);
    EXPECT_TRUE(AllAds::instance->RewardedReady());
}

}  // namespace
