// The boosts' countdown: the lengths of its runs and the texts it writes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "platform/text/Localization.h"
#include "platform/timing/Time.h"
#include "platform/ui/Text.h"
#include "services/JusTimer.h"
#include "support/EngineTest.h"

namespace {

// A timer with two separate texts: one for the time left in the running countdown, one for the
// length of the next run.
class BoostTimer : public EngineTest {
protected:
    BoostTimer() {
        SceneObject& object = Root().AddChild("timer");
        timer = &object.Add<JusTimer>();
        countdown = &object.AddChild("countdown").Add<Text>("");
        preview = &object.AddChild("preview").Add<Text>("");
        timer->_txtActiveTimer = countdown;
        timer->_txtPreviewTimer = preview;
        Step();
    }
    // The language is global state, so the Spanish set by one test would otherwise leak into the
    // next.
    ~BoostTimer() override { Localization::SetLanguage("en"); }

    /// Runs the timer to its end; the seconds it ran.
    float Run() {
        timer->StartTimer();
        float seconds = 0;
        // The limit ends the loop if the timer never stops; the longest expected run is 480
        // seconds. Callers allow 0.15 of error, which covers one step of 0.1 and the rounding of
        // the sum.
        while (timer->IsWorking() && seconds < 1000) {
            Step(0.1f);
            seconds += 0.1f;
        }
        return seconds;
    }

    JusTimer* timer = nullptr;
    Text* countdown = nullptr;
    Text* preview = nullptr;
};

TEST_F(BoostTimer, EachFinishedRunIsAMinuteLongerUpToEightMinutes) {
    timer->NormalInit();
    std::vector<float> grown;
    Tracked listener;
    timer->IsMaxTimeCalculate.Bind(listener, [&grown](float length) { grown.push_back(length); });
    // The event carries the length of the next run: the first run lasts 120 and reports 180. At
    // the cap it still fires, so the last two runs of 480 report 480 again.
    for (float expected : {120.f, 180.f, 240.f, 300.f, 360.f, 420.f, 480.f, 480.f}) {
        EXPECT_NEAR(Run(), expected, 0.15f);
        EXPECT_FALSE(timer->IsEnabled()) << "a finished run switches the countdown off";
    }
    EXPECT_EQ(grown, (std::vector<float>{180, 240, 300, 360, 420, 480, 480, 480}));
    EXPECT_EQ(preview->Value(), "8 min");
}

TEST_F(BoostTimer, AFreeFirstRunLastsAMinuteAndAnEarlyEndDoesNotGrowTheLength) {
    preview->SetText("free");
    timer->SetFreeTimer();
    EXPECT_TRUE(timer->IsFreeTimer);
    EXPECT_EQ(preview->Value(), "free") << "the free length leaves the preview to the button's mark";
    EXPECT_NEAR(Run(), 60, 0.15f);
    EXPECT_FALSE(timer->IsFreeTimer);
    EXPECT_EQ(preview->Value(), "2 min");

    // 30 of the 120 seconds pass, leaving 90, or 01:30. After the early finish the next run starts
    // from the full 120, not from the 90 that were left.
    timer->StartTimer();
    RunFor(30, 0.1f);
    EXPECT_EQ(countdown->Value(), "01:30");
    timer->FinishTimer();
    EXPECT_FALSE(timer->IsWorking());
    EXPECT_EQ(timer->Length(), 120) << "only a run that ran out makes the next one longer";
    EXPECT_NEAR(Run(), 120, 0.15f);
}

TEST_F(BoostTimer, TheLengthShowsInMinutesInTheCurrentLanguage) {
    timer->_baseTimer = 90;
    timer->NormalInit();
    EXPECT_EQ(preview->Value(), "1.5 min");
    // The text is blanked first, so only the language change itself can have written it again.
    preview->SetText("");
    Localization::SetLanguage("es");
    EXPECT_EQ(preview->Value(), "1.5 " + Localization::Get("Main/word_min"));
}

TEST_F(BoostTimer, TheCountdownStandsStillWhileTheGameIsPaused) {
    timer->NormalInit();
    timer->StartTimer();
    // With the scale at 0 the 30 seconds take nothing off the 120. Once the scale is 1 again, the
    // same 30 seconds bring it to 01:30.
    Time::SetScale(0);
    RunFor(30, 0.1f);
    EXPECT_EQ(countdown->Value(), "02:00");
    Time::SetScale(1);
    RunFor(30, 0.1f);
    EXPECT_EQ(countdown->Value(), "01:30");
}

}  // namespace
