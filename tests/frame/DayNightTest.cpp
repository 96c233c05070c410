/*
 * Drives a small day and night clock frame by frame and checks what its seconds do to the HUD, the
 * main zone, the saved numbers, the sounds and the analytics. The fixture builds the scene, wires
 * the clock to its indicator and night timer, and records sounds and finished days as they are
 * announced. Tests then advance by clock seconds rather than by frames, so that they can name the
 * second at which something must happen. Saved values outlive the scene objects, which is how a
 * restart is played: destroy the children, run a frame, build again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/AllAnalytics.h"
#include "frame/DayNightIndicator.h"
#include "frame/DayNightModel.h"
#include "frame/EventManager.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "frame/SkipNight.h"
#include "frame/TimerNightEvent.h"
#include "platform/clients/Analytics.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/timing/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/TutorList.h"
#include "support/EngineTest.h"

namespace {

// A day of 40 s with its event at 30 announced 10 s ahead, a night of 20 s with the plane called 7 s before dawn.
constexpr int kDay = 40, kEvent = 30, kLead = 10, kNight = 20, kPlane = 7;
constexpr float kTickFrame = Time::kLongestFrame;  // ten frames make one clock second

class Clock : public EngineTest {
protected:
    void SetUp() override {
        // The clock stands still while this flag is 0, so it must be set before a test counts
        // ticks.
        Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
        Build();
    }

    /// The clock with its slider, the night HUD with its skip button, and the main zone.
    void Build() {
        SceneObject& services = Root().AddChild("services");
        services.Add<EventManager>();
        services.Add<AllAnalytics>();
        InstanceCollection& registry = services.Add<InstanceCollection>();
        SceneObject& zoneObject = Root().AddChild("crystal zone");
        zoneObject.SetLocalScale(10);
        zone = &zoneObject.Add<FadingObject>();
        zone->startDistance = 12;
        Prefs::SetInt("Is Level First Spawn", 1);
        zone->Init(0, true);

        SceneObject& hud = Root().AddChild("hud");
        indicator = &hud.Add<DayNightIndicator>();
        indicator->slider = &hud.AddChild("day slider").Add<Slider>();
        indicator->dayNum = &hud.AddChild("day").Add<Text>();
        indicator->iconMoon = &hud.AddChild("moon");

        SceneObject& night = Root().AddChild("night hud");
        night.SetActive(false);
        timer = &night.Add<TimerNightEvent>();
        timer->fadingCrystal = zone;
        timer->textTimer = &night.AddChild("countdown").Add<Text>();
        timer->slider = &night.AddChild("night slider").Add<Slider>();
        SceneObject& skipHolder = night.AddChild("skip");
        skip = &skipHolder.Add<SkipNight>();
        skip->showingTime = 5;
        skip->btn = &skipHolder.AddChild("skip button");

        SceneObject& clockObject = Root().AddChild("clock");
        clock = &clockObject.Add<DayNightModel>();
        clock->durationDaySeconds = kDay;
        clock->timeToCallEventByDay = kEvent;
        clock->timerBeforeEvent = kLead;
        clock->durationNightSeconds = kNight;
        clock->timerForPlane = kPlane;
        clock->indicator = indicator;
        clock->timerNight = timer;
        registry._dayNightModel = clock;
        // Each entry notes the sound, the phase letter and the second at the moment of the
        // request, so airplane@n8 is the plane's sound at second 8 of the night. One comparison of
        // the list then checks names, times and order together.
        clock->SoundRequested.Bind(*clock, [this](const std::string& name) {
            sounds.push_back(name + "@" + Phase() + std::to_string(clock->LocalTimer()));
        });
        EventManager::Instance->OnDayFinished.Bind(*clock, [this] { ++daysFinished; });
        Step(kTickFrame);
    }

    std::string Phase() const { return clock->Phase() == CurrentTypeOfTime::Day ? "d" : "n"; }

    /// Runs until the clock has ticked `seconds` more times.
    void Ticks(int seconds) {
        // A tick shows as a new second or a new phase, and either one ends the wait. The limit of
        // 12 frames leaves two to spare over the ten a second takes, and keeps a clock that stands
        // still from hanging the test. With a count of zero or less nothing runs.
        for (int i = 0; i < seconds; ++i) {
            const int before = clock->LocalTimer();
            const CurrentTypeOfTime phase = clock->Phase();
            for (int frame = 0; frame < 12 && clock->LocalTimer() == before && clock->Phase() == phase; ++frame) {
                Step(kTickFrame);
            }
        }
    }

    FadingObject* zone = nullptr;
    DayNightIndicator* indicator = nullptr;
    TimerNightEvent* timer = nullptr;
    SkipNight* skip = nullptr;
    DayNightModel* clock = nullptr;
    std::vector<std::string> sounds;
    int daysFinished = 0;
};

TEST_F(Clock, ResumesByDayAtTheSavedSecondAndCreatesTheDayNumber) {
    EXPECT_EQ(Prefs::GetInt(DayNightModel::kDaysCounterKey), 1);
    EXPECT_EQ(clock->Phase(), CurrentTypeOfTime::Day);
    EXPECT_EQ(clock->CurrentMaxTimer(), kDay);
    EXPECT_EQ(clock->TimeForShowInUI(), kEvent - kLead);
}

TEST_F(Clock, ALongFrameAdvancesOneSecondOnly) {
    // A fast game clock makes a frame of 3 s of game time.
    Time::SetScale(30);
    // This first fast frame is left out of the count. The three that follow carry 9 s of game
    // time, yet the clock may gain only 3.
    Step(kTickFrame);
    const int before = clock->LocalTimer();
    for (int i = 0; i < 3; ++i) Step(kTickFrame);
    EXPECT_EQ(clock->LocalTimer(), before + 3) << "one tick a frame; the remainder is dropped";
    Time::SetScale(1);
    EXPECT_EQ(Prefs::GetInt(DayNightModel::kCurrentTimeKey), clock->LocalTimer()) << "every day tick is saved";
}

TEST_F(Clock, StandsStillDuringTheTutorialAndWhilePaused) {
    Prefs::SetInt(TutorList::kTutorialDoneKey, 0);
    const int at = clock->LocalTimer();
    RunFor(3, kTickFrame);
    EXPECT_EQ(clock->LocalTimer(), at);
    Prefs::SetInt(TutorList::kTutorialDoneKey, 1);
    clock->PauseTime();
    RunFor(3, kTickFrame);
    EXPECT_EQ(clock->LocalTimer(), at);
    clock->PlayTime();
    Ticks(1);
    EXPECT_EQ(clock->LocalTimer(), at + 1);
}

TEST_F(Clock, RunsADayAndANightInOrder) {
    Analytics::TakeEvents();
    Ticks(kDay);
    EXPECT_EQ(clock->Phase(), CurrentTypeOfTime::Night);
    EXPECT_TRUE(timer->Object().IsActive()) << "the night HUD shows";
    EXPECT_EQ(indicator->iconMoon->IsActiveSelf(), true);
    EXPECT_EQ(timer->textTimer->Value(), "Dawn in 00:20");
    EXPECT_FALSE(zone->IsActive());
    RunFor(1.5f, kTickFrame);
    EXPECT_EQ(zone->Distance(), 0) << "the main zone collapses within a second";

    // The 1.5 s run above also moved the clock, so the rest of the night is worked out from the
    // current second: 20 - 1 = 19 ticks.
    Ticks(kNight - clock->LocalTimer());
    EXPECT_EQ(clock->Phase(), CurrentTypeOfTime::Day);
    EXPECT_FALSE(timer->Object().IsActiveSelf()) << "the night HUD went at the last night second";
    EXPECT_TRUE(zone->IsActive());
    EXPECT_EQ(Prefs::GetInt(DayNightModel::kDaysCounterKey), 2);
    EXPECT_EQ(daysFinished, 1);
    EXPECT_EQ(indicator->dayNum->Value(), "Day 2");
    RunFor(2.5f, kTickFrame);
    EXPECT_FLOAT_EQ(zone->Distance(), 12) << "the zone is back at its saved size";

    // A phase ends within its last tick, before the timer starts again: nightfall is heard at the night's second 40
    // (the day's last), dawn at the day's second 20 (the night's last).
    const std::vector<std::string> expected{"event_start@d" + std::to_string(kEvent), "event_start@n40",
                                            "airplane@n" + std::to_string(kNight - kPlane - 5), "event_end@d20"};
    // The plane's entry works out as 20 - 7 - 5 = 8, so its sound comes five seconds before second
    // 13, when the plane itself is called.
    EXPECT_EQ(sounds, expected);
    const std::vector<AnalyticsEvent> sent = Analytics::TakeEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "new_day");
    EXPECT_EQ(std::get<std::string>(sent[0].params.at("nmb")), "2");
}

TEST_F(Clock, DawnSavesTheNewDaysFirstSecondSoARestartKeepsTheDay) {
    Ticks(kDay + kNight);
    ASSERT_EQ(clock->Phase(), CurrentTypeOfTime::Day);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt(DayNightModel::kCurrentTimeKey, -1), 0);

    // A restart right after dawn: the new scene resumes at the day's start and stays in the day.
    for (int i = Root().ChildCount() - 1; i >= 0; --i) Root().Child(i).Destroy();
    Step();
    sounds.clear();
    Build();
    Ticks(3);
    EXPECT_EQ(clock->Phase(), CurrentTypeOfTime::Day);
    EXPECT_EQ(clock->LocalTimer(), 3);
    EXPECT_EQ(Prefs::GetInt(DayNightModel::kDaysCounterKey), 2);
}

TEST_F(Clock, ARestartDuringTheNightReplaysThatNight) {
    Ticks(kDay + 5);
    ASSERT_EQ(clock->Phase(), CurrentTypeOfTime::Night);
    // Second 40 is the day's end, so a restart comes back on the edge of nightfall: a single tick
    // starts the night at 0, and its five played seconds are played again.
    EXPECT_EQ(Prefs::GetInt(DayNightModel::kCurrentTimeKey), kDay) << "night seconds are never saved";
    for (int i = Root().ChildCount() - 1; i >= 0; --i) Root().Child(i).Destroy();
    Step();
    Build();
    Ticks(1);
    EXPECT_EQ(clock->Phase(), CurrentTypeOfTime::Night);
    EXPECT_EQ(clock->LocalTimer(), 0) << "the first tick ends the saved last day second";
}

// The jump lands 3 s before the next mark by day and 11 s before dawn at night. From second 5 the
// next mark is the announcement at 20, giving 17; from 29 it is the event at 30, giving 27, which
// lies behind the start. The two night cases come last because they share one night, while each
// day case ends by rebuilding the scene.
TEST_F(Clock, FinishCurrentDayTimeJumpsToTheNextMark) {
    struct Case {
        int from;
        bool night;
        int to;
    };
    const Case cases[] = {
        {5, false, kEvent - kLead - 3},       // before the announce
        {kEvent - kLead, false, kEvent - 3},  // from the announce to the event
        {kEvent - 1, false, kEvent - 3},      // the jump is absolute, also backward
        {kEvent, false, kDay - 3},            // from the event on
        {3, true, kNight - 11},               // at night: 11 s before dawn
        {kNight - 5, true, kNight - 11},      // a skip 5 s before dawn goes back to 11 s before it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << (c.night ? " at night" : " by day"));
        // Only the first night case has to run the day out, 40 ticks from second 0. The second
        // finds the clock at 9, where the first jump left it, and needs 6 more to reach 15.
        if (c.night && clock->Phase() == CurrentTypeOfTime::Day) Ticks(clock->CurrentMaxTimer() - clock->LocalTimer());
        ASSERT_EQ(clock->Phase() == CurrentTypeOfTime::Night, c.night);
        Ticks(c.from - clock->LocalTimer());
        ASSERT_EQ(clock->LocalTimer(), c.from);
        clock->FinishCurrentDayTime();
        EXPECT_EQ(clock->LocalTimer(), c.to);
        if (!c.night) {
            // Back to the same day's start for the next case.
            for (int i = Root().ChildCount() - 1; i >= 0; --i) Root().Child(i).Destroy();
            // The clock resumes at the saved second, so this has to be 0 before the scene is built
            // again.
            Prefs::SetInt(DayNightModel::kCurrentTimeKey, 0);
            Step();
            Build();
        }
    }
}

TEST_F(Clock, ASkippedNightCallsThePlaneWithoutTheEngineSound) {
    Ticks(kDay + 2);
    skip->Skip();
    EXPECT_FALSE(skip->btn->IsActiveSelf());
    sounds.clear();
    // The skip moved the clock from second 2 to second 9, so eleven ticks reach dawn. The engine
    // sound's second, 8, is jumped over and must not be made up for later.
    Ticks(11);
    EXPECT_EQ(clock->Phase(), CurrentTypeOfTime::Day);
    EXPECT_EQ(sounds, std::vector<std::string>{"event_end@d20"}) << "the engine sound lay 12 s before dawn";
}

TEST_F(Clock, TheSkipButtonComesBackEveryNight) {
    Ticks(kDay);
    EXPECT_TRUE(skip->btn->IsActive());
    RunFor(skip->showingTime + 0.5f, kTickFrame);
    EXPECT_FALSE(skip->btn->IsActiveSelf()) << "hidden after its showing time";
    // Five and a half seconds made five ticks, which the cast takes off: 20 + 40 - 5 = 55 ticks
    // lead through dawn and a whole day to the next nightfall.
    Ticks(kNight + kDay - static_cast<int>(skip->showingTime + 0.5f));
    ASSERT_EQ(clock->Phase(), CurrentTypeOfTime::Night);
    EXPECT_TRUE(skip->btn->IsActive()) << "shown again the next night";
}

TEST_F(Clock, TheDaySliderRestsAtNightAndTheDayTextFollowsTheLanguage) {
    Ticks(10);
    RunFor(1.5f, kTickFrame);
    EXPECT_NEAR(indicator->SliderSeconds(), static_cast<float>(clock->LocalTimer()), 1.01f);
    Ticks(kDay - clock->LocalTimer());
    RunFor(1.5f, kTickFrame);
    EXPECT_NEAR(indicator->SliderSeconds(), 0, 1e-3f);
    Prefs::SetInt(DayNightModel::kDaysCounterKey, 7);
    // The text still holds Day 1 while the saved number is already 7. The night update must not
    // refresh it, and the language change below must, reading the number afresh.
    indicator->SetUiTimer(kNight, 9, CurrentTypeOfTime::Night);
    EXPECT_EQ(indicator->dayNum->Value(), "Day 1") << "the night leaves the text alone";
    Localization::SetLanguage("es");
    EXPECT_EQ(indicator->dayNum->Value(), "Día 7");
    Localization::SetLanguage("en");
}

}  // namespace
