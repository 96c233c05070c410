/*
 * Runs coroutines as routines of a component and checks in which frame each part of them runs.
 * StartRoutine runs a routine up to its first wait, and the frames that follow resume it after the
 * updates. The bodies in Runner note what they reach in a list that the fixture owns, so the order
 * and number of the notes show which slices ran. The last test checks the clock that timed waits
 * depend on.
 */
#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/timing/Routine.h"
#include "platform/timing/Time.h"
#include "support/EngineTest.h"

namespace {

using Lines = std::vector<std::string>;

/// Runs the routines it is given and notes what they reach.
class Runner : public Component {
public:
    explicit Runner(Lines& notes) : notes(notes) {}

    // Refers to the fixture's list, so the test can read the notes without going through the
    // component.
    Lines& notes;

    Routine Waits(float seconds) {
        notes.push_back("begin");
        co_await Seconds{seconds};
        // The frame number tells apart a wait that ended in the same frame from one that ended in
        // the next.
        notes.push_back(Format("after {0} at frame {1}", seconds, static_cast<int>(Time::Frame())));
    }
    Routine WaitsReal(float seconds) {
        co_await RealSeconds{seconds};
        notes.push_back("real");
    }
    Routine Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            co_await NextFrame{};
            notes.push_back(Format("frame {0}", static_cast<int>(Time::Frame())));
        }
    }
    Routine Outer() {
        notes.push_back("outer");
        // The inner routine runs at once to its own wait; the outer goes on in the same step in
        // which the inner ends.
        co_await Inner();
        notes.push_back("outer again");
    }
    Routine Inner() {
        notes.push_back("inner");
        co_await NextFrame{};
        notes.push_back("inner done");
    }
    Routine StopsItself() {
        co_await NextFrame{};
        notes.push_back("stopping");
        // Stopping takes effect at the next wait: the line below still runs, but the routine is
        // not resumed.
        _self.Stop();
        notes.push_back("slice goes on");
        co_await NextFrame{};
        notes.push_back("never");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("broken routine");
    }

    // Set by the test after the start, which is early enough because StopsItself waits before it
    // uses it.
    RoutineHandle _self;
};

/// Starts a wait of zero from its first update, within the frame, where the routines of that frame are still to run.
class StartsInUpdate : public Runner {
public:
    using Runner::Runner;

private:
    void OnUpdate() override {
        if (!_started) StartRoutine(Waits(0));
        _started = true;
    }
    bool _started = false;
};

// Has the same name as the engine's own Routines, so tests here write ::Routines to reach that
// one.
class Routines : public EngineTest {
protected:
    Lines notes;
    Runner& runner = Root().AddChild("runner").Add<Runner>(notes);
};

TEST_F(Routines, RunAtOnceToTheFirstWaitAndAWaitOfZeroEndsNextFrame) {
    Step();  // frame 1
    runner.StartRoutine(runner.Waits(0));
    EXPECT_EQ(notes, (Lines{"begin"}));
    Step();
    EXPECT_EQ(notes, (Lines{"begin", "after 0 at frame 2"}));
}

TEST_F(Routines, AWaitOfZeroBegunWithinAFrameEndsInTheNextOne) {
    Root().AddChild("starter").Add<StartsInUpdate>(notes);
    Step();  // frame 1: the update starts the routine, before this frame's routines run
    EXPECT_EQ(notes, (Lines{"begin"}));
    Step();
    EXPECT_EQ(notes, (Lines{"begin", "after 0 at frame 2"}));
}

TEST_F(Routines, GameSecondsFollowTheScaleAndStopAtScaleZeroWhileRealSecondsAndFramesGoOn) {
    Step();
    runner.StartRoutine(runner.Waits(0.5f));
    runner.StartRoutine(runner.WaitsReal(0.5f));
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(notes, (Lines{"begin", "real"}));
    runner.StartRoutine(runner.Frames(2));
    Step();
    Step();
    // One frame before, 60 at scale 0 and 2 after make 63.
    EXPECT_EQ(notes.back(), "frame 63");
    Time::SetScale(2);
    RunFor(0.25f, 0.05f);
    // Each 0.05 frame counts as 0.1 at a scale of 2, so the fifth, frame 68, ends the half second.
    EXPECT_EQ(notes.back(), "after 0.5 at frame 68");
}

TEST_F(Routines, AwaitingARoutineRunsItInlineAndGoesOnWhenItEnds) {
    runner.StartRoutine(runner.Outer());
    EXPECT_EQ(notes, (Lines{"outer", "inner"}));
    Step();
    EXPECT_EQ(notes, (Lines{"outer", "inner", "inner done", "outer again"}));
}

TEST_F(Routines, EndWhenTheObjectIsHiddenButNotWhenTheComponentIsDisabled) {
    const RoutineHandle handle = runner.StartRoutine(runner.Frames(10));
    runner.SetEnabled(false);
    Step();
    EXPECT_EQ(notes.size(), 1u);
    runner.Object().SetActive(false);
    // Hiding ends it at once, without a step.
    EXPECT_FALSE(handle.IsRunning());
    Step();
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_FALSE(runner.StartRoutine(runner.Frames(1)).IsRunning()) << "a hidden object starts none";
}

TEST_F(Routines, EndWhenTheObjectIsDestroyed) {
    runner.StartRoutine(runner.Frames(10));
    runner.Object().Destroy();
    Step();
    EXPECT_EQ(::Routines::Count(), 0);
}

TEST_F(Routines, ARoutineThatStopsItselfFinishesItsSlice) {
    runner._self = runner.StartRoutine(runner.StopsItself());
    Step();
    Step();
    EXPECT_EQ(notes, (Lines{"stopping", "slice goes on"}));
}

TEST_F(Routines, AFaultEndsTheRoutineAndIsReported) {
    runner.StartRoutine(runner.Throws());
    Step();
    Step();
    EXPECT_EQ(TakeErrors(), (Lines{"broken routine"}));
    EXPECT_EQ(::Routines::Count(), 0);
}

TEST_F(Routines, TheOldSceneGetsNoFurtherRoutineOnceALoadIsAsked) {
    Scenes::Register({3, "next", [](SceneAssembly&) {}});
    runner.StartRoutine(runner.Frames(5));
    Scenes::Load(3);
    Step();
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(::Routines::Count(), 0);
}

TEST(Time, AFrameCountsAsATenthOfASecondAtMostAndTheScaleComesWithTheNextFrame) {
    Time::Reset();
    Time::BeginFrame(3);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 0.1f);
    Time::SetScale(3);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    Time::BeginFrame(0.02f);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.06f);
    // Real time adds 0.1 and 0.02 and leaves out the scale.
    EXPECT_NEAR(Time::RealNow(), 0.12, 1e-6);
    Time::BeginFrame(-1);
    EXPECT_EQ(Time::Delta(), 0);
    // A negative length counts as 0, yet the frame itself is still counted.
    EXPECT_EQ(Time::Frame(), 3);
}

}  // namespace
