/*
 * Checks what happens to clips and controllers before and beneath playback. Malformed YAML goes
 * through AddClip and AddController and must throw a StartError whose text names the fault, and
 * lookups by name must refuse anything but a plain known name. The ClipKeys and ClipRoot tests
 * fill the structures by hand and call the sampling and travel functions directly, without a
 * scene; the last test runs an animator for hours to show that its travel does not lose precision.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"

namespace {

using ClipsAndControllers = AnimationTest;

TEST_F(ClipsAndControllers, BadContentNamesItsFault) {
    // A valid clip for the cases to refer to, so that each controller is refused for its own fault
    // and not for a missing clip.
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
        {"states: {A: {clip: a, blend: F}}", "a clip or a blend"},
        {"parameters: {F: float}\nstates: {A: {blend: F, clips: [[1, a], [0.5, a]]}}", "thresholds must rise"},
        {"parameters: {F: float}\nstates: {A: {blend: F, clips: [[1, a]]}}", "a blend has 2 to"},
        {"parameters: {I: int}\nstates: {A: {blend: I, clips: [[0, a], [1, a]]}}", "no float parameter named \"I\""},
    };
    for (const auto& test : cases) {
        try {
            AddController(test.yaml);
            // Reached only when nothing was thrown. ADD_FAILURE lets the loop go on, so one run
            // lists every case that was wrongly accepted.
            ADD_FAILURE() << "accepted: " << test.yaml;
        } catch (const StartError& error) {
            // Looks for a part of the message, so the wording around the reason may change.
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
            // The name can be reused: parsing throws before the clip would be stored, so a refused
            // clip leaves nothing behind.
            AddClip("bad", test.yaml);
            ADD_FAILURE() << "accepted: " << test.yaml;
        } catch (const StartError& error) {
            EXPECT_NE(std::string{error.what()}.find(test.reason), std::string::npos)
                << test.yaml << "\n gave: " << error.what();
        }
    }
}

TEST_F(ClipsAndControllers, NamesThatAreNotPlainNamesFindNothing) {
    for (const char* name : {"", "../models/worker", "clips/worker_run", "worker_run.yaml", "nothing_of_that_name"}) {
        EXPECT_THROW(Clips::Get(name), StartError) << name;
        EXPECT_THROW(Controllers::Get(name), StartError) << name;
    }
    // Shows that this clip exists, so the variants above with a folder or an extension fail
    // because of their form and not for lack of content.
    EXPECT_EQ(Clips::Get("worker_run").name, "worker_run");
}

TEST(ClipKeys, BothInterpolationsPassThroughTheKeysAndHoldBeyondThem) {
    const std::vector<ClipKey> keys{{0, Vec3{0}}, {1, Vec3{10, 0, 0}}, {2, Vec3{0}}, {3, Vec3{-10, 0, 0}}};
    for (const Interpolation interpolation : {Interpolation::Linear, Interpolation::Smooth}) {
        for (const ClipKey& key : keys) EXPECT_EQ(SampleKeys(keys, key.time, interpolation), key.value);
        // Times outside the keys hold the nearest end: 0 before the first key and -10 after the
        // last.
        EXPECT_EQ(SampleKeys(keys, -1, interpolation), keys.front().value);
        EXPECT_EQ(SampleKeys(keys, 5, interpolation), keys.back().value);
    }
    EXPECT_FLOAT_EQ(SampleKeys(keys, 0.5f, Interpolation::Linear).x, 5);
    // The curve rounds the peak at 1: just before and after it stays below 10 but above the straight line.
    const float nearPeak = SampleKeys(keys, 0.9f, Interpolation::Smooth).x;
    // The straight line from 0 to 10 gives 9 at this time.
    EXPECT_GT(nearPeak, 9.f);
    EXPECT_LT(nearPeak, 10.f);
}

TEST(ClipRoot, TravelAddsUpOverLoopsAndStopsAtTheEndOfAOneShot) {
    AnimationClip clip;
    clip.length = 2;
    clip.loop = true;
    clip.rootSpeed = {{0, 1}, {1, 3}};  // 1 to 3 m/s over the first second, then 3 m/s: 2 + 3 = 5 m a cycle
    EXPECT_NEAR(clip.RootMotionBetween(0, 1, 0).z, 2, 1e-5f);
    EXPECT_NEAR(clip.RootMotionBetween(0, 2, 0).z, 5, 1e-5f);
    // From 1 s in one cycle to 0.5 s three cycles on: three cycles of 5 m, less the 2 m already
    // done, plus 0.5 s at a mean of 1.5 m/s, 13.75 m in all.
    EXPECT_NEAR(clip.RootMotionBetween(1, 0.5f, 3).z, 3 * 5 - 2 + 0.5f * 1.5f, 1e-4f);
    clip.loop = false;
    // The end time of 7 is cut to the length of 2, which leaves 0.5 s at 3 m/s.
    EXPECT_NEAR(clip.RootMotionBetween(1.5f, 7, 0).z, 1.5f, 1e-5f) << "a one-shot stops at its end";

    AnimationClip track;
    track.length = 1;
    track.loop = true;
    track.rootTrack = {{0, Vec3{1, 0, 0}}, {1, Vec3{1, 0, 2}}};
    // The track covers 2 m a cycle. Two loops give 4 m and the way from 0.25 to 0.75 adds 1 m; the
    // constant x of 1 cancels out.
    const Vec3 travel = track.RootMotionBetween(0.25f, 0.75f, 2);
    EXPECT_NEAR(travel.z, 2 * 2 + 1, 1e-5f);
    EXPECT_NEAR(travel.x, 0, 1e-5f) << "measured from where the track starts";
}

TEST_F(ClipsAndControllers, RootMotionStaysExactAfterHoursOfRunning) {
    AddClip("run", "length: 0.5\nloop: true\nrootMotion: {speed: [[0, 6]]}\n");
    Animator& animator = Root().AddChild("runner").Add<Animator>(AddController("states: {Run: {clip: run}}\n"));
    for (int second = 0; second < 36000; ++second) animator.Advance(1);  // ten hours, 216 km
    // 216 km out, neighbouring floats lie more than a centimetre apart, so the position is put
    // back to 0 before measuring.
    animator.Object().SetPosition(Vec3{0});
    Step(0.1f);
    // A float counting 36000 s moves in steps of about 0.004 s, or 0.02 m at 6 m/s. The tolerance
    // therefore fails if travel is taken from a running total of that kind.
    EXPECT_NEAR(animator.Object().Position().z, 0.6f, 1e-5f);
}

}  // namespace
