/*
 * Checks small helpers that stand alone: the countdown and Roman numeral texts, the gates in front
 * of the vibration calls, and the frame counter. The text tests compare tables of inputs and
 * results, while the vibration tests replace the haptic output with a counter, so that a buzz can
 * be seen without a device.
 */
#include <gtest/gtest.h>

#include "frame/FPSCounter.h"
#include "frame/PlayHaptic.h"
#include "frame/TimeWatcher.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

TEST(TimeWatcher, WritesCountdowns) {
    const TimeWatcher watcher;
    // The long form drops fractions: 3725.9 becomes 3725 s, which is 1 h, 2 min and 5 s. Negative
    // time reads as zero, and hours run past 99: 362439 s are 100 h, 40 min and 39 s.
    const std::pair<float, const char*> full[] = {
        {3725.9f, "01:02:05"}, {-4, "00:00:00"}, {362439, "100:40:39"}, {59.99f, "00:00:59"}};
    for (auto [seconds, text] : full) EXPECT_EQ(watcher.CompileTimerString(seconds), text) << seconds;
    // The short form rounds, with halves going to the even second: 59.5 gives 60 and 58.5 gives
    // 58. Whole hours are left out, so 3661 s show as 01:01.
    const std::pair<float, const char*> shortForm[] = {{59.5f, "01:00"}, {58.5f, "00:58"}, {3600, "00:00"},
                                                       {3661, "01:01"},  {-0.4f, "00:00"}, {-3, "00:00"}};
    for (auto [seconds, text] : shortForm) EXPECT_EQ(watcher.CompileTimerStringShort(seconds), text) << seconds;
}

TEST(NmbConverter, WritesRomanNumerals) {
    // Fractions are cut off, zero is written N, and a negative number gives an empty text.
    const std::pair<float, const char*> cases[] = {{1994, "MCMXCIV"}, {0, "N"}, {3.7f, "III"}, {-2, ""}, {4, "IV"}};
    for (auto [number, text] : cases) EXPECT_EQ(NmbConverter::ConvertToRoman(number), text) << number;
}

class Vibration : public EngineTest {
protected:
    void SetUp() override {
        Haptics::SetOutput([this](const Rumble&) { ++buzzes; });
        Haptics::SetEnabled(true);
    }
    void TearDown() override {
        // The output captures this fixture, so it has to be removed before the fixture is gone.
        Haptics::SetOutput(nullptr);
        EngineTest::TearDown();
    }
    // Keeps the object hidden until the three level fields are set, so that PlayHaptic starts with
    // them.
    PlayHaptic& Make(bool checkLevel, int minimum, int device) {
        SceneObject& object = Root().AddHiddenChild("haptics");
        PlayHaptic& haptics = object.Add<PlayHaptic>();
        haptics._checkApiLvl = checkLevel;
        haptics.minApiForHaptics = minimum;
        haptics._deviceApiLevel = device;
        object.SetActive(true);
        Step();
        return haptics;
    }
    int buzzes = 0;
};

TEST_F(Vibration, TheLevelGatesPresetsButNotTheClips) {
    // Level 25 is one below the minimum. PlayHapticClip is held back like the preset, while
    // PlayClipOpenChest passes.
    PlayHaptic& haptics = Make(true, 26, 25);
    haptics.PlayHapticPreset("Success");
    haptics.PlayHapticClip(HapticKind::Success);
    EXPECT_EQ(buzzes, 0);
    haptics.PlayClipOpenChest();
    EXPECT_GT(buzzes, 0);
}

TEST_F(Vibration, WithoutTheCheckEveryDeviceCountsAsLevelHundred) {
    PlayHaptic& haptics = Make(false, 99, 0);
    EXPECT_EQ(haptics.apiLvl, 100);
    haptics.PlayHapticPreset("success");
    EXPECT_GT(buzzes, 0);
}

TEST_F(Vibration, TheSwitchSilencesEverythingAndIsSaved) {
    PlayHaptic& haptics = Make(false, 0, 0);
    BtnVibro& button = Root().AddChild("vibro").Add<BtnVibro>();
    Step();
    button.BtnVibroOnOff();
    // The fallback of 1 makes the check fail if the switch saved nothing.
    EXPECT_EQ(Prefs::GetInt(kVibroOnKey, 1), 0);
    haptics.PlayHapticPreset("LightImpact");
    haptics.PlayClipFirework();
    EXPECT_EQ(buzzes, 0) << "not even the switch's own buzz";
    button.BtnVibroOnOff();
    EXPECT_EQ(Prefs::GetInt(kVibroOnKey), 1);
    EXPECT_GT(buzzes, 0) << "the player feels the switch";
}

}  // namespace

namespace {

class FrameRate : public EngineTest {};

TEST_F(FrameRate, CountsTheFramesOfEachSecond) {
    FPSCounter& counter = Root().AddChild("fps").Add<FPSCounter>();
    RunFor(1.05f, 1.f / 30);
    EXPECT_NEAR(counter.FramesPerSecond(), 30, 1);
    // The second under way still holds some frames at the old rate; running for two seconds lets a
    // full one at 60 follow it.
    RunFor(2, 1.f / 60);
    EXPECT_NEAR(counter.FramesPerSecond(), 60, 1);
}

}  // namespace
