#include <gtest/gtest.h>

#include "AnimationFixture.h"

namespace {

using ClipsAndControllers = AnimationTest;

TEST_F(ClipsAndControllers, BadContentNamesItsFault) {
    AddClip("a", "length: 1\n");
    const struct {
        const char* yaml;
        const char* reason;
    } cases[] = {
        {"states: {A: {clip: nowhere}}", "no animation clip named \"nowhere\""},
        {"states: {A: {clip: a}}\ntransitions: [{from: A, to: B, when: [Go]}]", "no state named \"B\""},
        {"states: {A: {clip: a}}\ntransitions: [{from: A, to: A, when: [Go]}]", "no parameter named \"Go\""},
        {"parameters: {F: float}\nstates: {A: {clip: a}}\ntransitions: [{from: A, to: A, when: [\"F == 1\"]}]",
         "a float is compared with"},
        {"parameters: {T: trigger}\nstates: {A: {clip: a}}\ntransitions: [{from: A, to: A, when: [\"!T\"]}]",
         "cannot be negated"},
        {"parameters: {I: int}\nstates: {A: {clip: a}}\ntransitions: [{from: A, to: A, when: [\"I > x\"]}]",
         "not a number"},
        {"parameters: {B: bool}\nstates: {A: {clip: a}}\ntransitions: [{from: A, to: A}]", "needs a condition"},
        {"states: {A: {clip: a}, B: {clip: a}}\ndefault: C", "no state named \"C\""},
        {"parameters: {I: int}\nstates: {A: {clip: a, speedParameter: I}}", "no float parameter named \"I\""},
        {"states: {}", "at least one state"},
    };
    for (const auto& test : cases) {
        try {
            AddController(test.yaml);
            ADD_FAILURE() << "accepted: " << test.yaml;
        } catch (const StartError& error) {
            EXPECT_NE(std::string{error.what()}.find(test.reason), std::string::npos)
                << test.yaml << "\n gave: " << error.what();
        }
    }
}

TEST_F(ClipsAndControllers, BadClipsNameTheirFault) {
    const struct {
        const char* yaml;
        const char* reason;
    } cases[] = {
        {"length: 0", "above 0"},
        {"length: 1\ntracks: {arm: {rotation: [[0.5, [0, 0, 0]], [0.2, [1, 0, 0]]]}}", "in order of time"},
        {"length: 1\ntracks: {arm: {rotation: [[2, [0, 0, 0]]]}}", "outside the clip's length"},
        {"length: 1\nevents: [{time: 0.5}]", "function"},
        {"length: 1\nrootMotion: {speed: [[0, 1]], track: [[0, [0, 0, 0]]]}", "either a speed curve or a track"},
        {"length: 1\ntracks: {arm: {turn: [[0, [0, 0, 0]]]}}", "turn"},
    };
    for (const auto& test : cases) {
        try {
            AddClip("bad", test.yaml);
            ADD_FAILURE() << "accepted: " << test.yaml;
        } catch (const StartError& error) {
            EXPECT_NE(std::string{error.what()}.find(test.reason), std::string::npos)
                << test.yaml << "\n gave: " << error.what();
        }
    }
}

TEST(ClipKeys, BothInterpolationsPassThroughTheKeysAndHoldBeyondThem) {
    const std::vector<ClipKey> keys{{0, Vec3{0}}, {1, Vec3{10, 0, 0}}, {2, Vec3{0}}, {3, Vec3{-10, 0, 0}}};
    for (const Interpolation interpolation : {Interpolation::Linear, Interpolation::Smooth}) {
        for (const ClipKey& key : keys) EXPECT_EQ(SampleKeys(keys, key.time, interpolation), key.value);
        EXPECT_EQ(SampleKeys(keys, -1, interpolation), keys.front().value);
        EXPECT_EQ(SampleKeys(keys, 5, interpolation), keys.back().value);
    }
    EXPECT_FLOAT_EQ(SampleKeys(keys, 0.5f, Interpolation::Linear).x, 5);
    // The curve rounds the peak at 1: just before and after it stays below 10 but above the straight line.
    const float nearPeak = SampleKeys(keys, 0.9f, Interpolation::Smooth).x;
    EXPECT_GT(nearPeak, 9.f);
    EXPECT_LT(nearPeak, 10.f);
}

TEST(ClipRoot, DisplacementAddsUpOverLoopsAndStopsAtTheEndOfAOneShot) {
    AnimationClip clip;
    clip.length = 2;
    clip.loop = true;
    clip.rootSpeed = {{0, 1}, {1, 3}};  // 1 to 3 m/s over the first second, then 3 m/s: 2 + 3 = 5 m a cycle
    EXPECT_NEAR(clip.RootDisplacement(1).z, 2, 1e-5f);
    EXPECT_NEAR(clip.RootDisplacement(2).z, 5, 1e-5f);
    EXPECT_NEAR(clip.RootDisplacement(7).z, 5 * 3 + 2, 1e-4f);
    clip.loop = false;
    EXPECT_NEAR(clip.RootDisplacement(7).z, 5, 1e-5f);

    AnimationClip track;
    track.length = 1;
    track.loop = true;
    track.rootTrack = {{0, Vec3{1, 0, 0}}, {1, Vec3{1, 0, 2}}};
    EXPECT_NEAR(track.RootDisplacement(2.5).z, 5, 1e-5f);
    EXPECT_NEAR(track.RootDisplacement(2.5).x, 0, 1e-5f) << "measured from where the track starts";
}

}  // namespace
