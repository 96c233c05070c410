/*
 * Plays small YAML controllers on an Animator and checks which state it is in, which events were
 * heard, how far it moved and what pose it gives. The usual path is AddClip, AddController and
 * AddAnimated, after which parameters are set and Step or RunFor lets the controller act on them.
 * The fixture's listener collects events in _heard, and Journal collects what behaviours were
 * told. Both are shared by whatever animators are running, so tests clear them where older entries
 * would spoil a count.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/AnimatorBehaviour.h"
#include "platform/navigation/RootMotionReceiver.h"

namespace {

constexpr ParameterId kGo = Animator::Id("Go");

class AnimatorTransitions : public AnimationTest {
protected:
    // Clips a and b loop in 0.1 s with their event at 0.05 s; c plays once for 1 s with its event
    // at 0.5 s. As c lasts one second, its normalized time reads as seconds at a speed of 1.
    AnimatorTransitions() {
        AddClip("a", ClipWithEvent(0.1f, "InA"));
        AddClip("b", ClipWithEvent(0.1f, "InB"));
        AddClip("c", ClipWithEvent(1, "InC", false));
    }
};

TEST_F(AnimatorTransitions, ATriggerLatchesUntilATransitionUsesIt) {
    const auto& controller = AddController(R"(
parameters: {Go: trigger, Ready: bool}
states: {A: {clip: a}, B: {clip: b}}
transitions:
  - {from: A, to: B, when: [Go, Ready]}
)");
    Animator& animator = AddAnimated(controller);
    // Go alone does not satisfy the transition, which also needs Ready, so the coming frames must
    // leave the trigger set.
    animator.SetTrigger(kGo);
    RunFor(0.5f);
    EXPECT_TRUE(animator.IsInState("A"));
    EXPECT_TRUE(animator.IsTriggerSet(kGo)) << "a trigger waits for the rest of its transition";

    animator.SetBool("Ready", true);
    Step();
    EXPECT_TRUE(animator.IsInState("B"));
    EXPECT_FALSE(animator.IsTriggerSet(kGo)) << "the transition used the trigger up";
}

TEST_F(AnimatorTransitions, AResetTriggerFiresNothing) {
    const auto& controller = AddController(R"(
parameters: {Go: trigger}
states: {A: {clip: a}, B: {clip: b}}
transitions: [{from: A, to: B, when: [Go]}]
)");
    Animator& animator = AddAnimated(controller);
    animator.SetTrigger("Go");
    animator.ResetTrigger("Go");
    RunFor(0.2f);
    EXPECT_TRUE(animator.IsInState("A"));
}

TEST_F(AnimatorTransitions, AnyStateLeadsInFromEveryStateAndRestartsItsTargetOnlyOnATrigger) {
    const auto& controller = AddController(R"(
parameters: {Go: trigger, Stay: bool, Stage: int}
states: {A: {clip: a}, B: {clip: b}, C: {clip: c}, D: {clip: c}}
transitions:
  - {from: any, to: C, when: [Go]}
  - {from: any, to: D, when: [Stay]}
  - {from: A, to: B, when: ["Stage == 1"]}
)");
    // The first pass starts from A and the second from B. The animators share one controller, but
    // each keeps its own state and parameters.
    for (const bool fromB : {false, true}) {
        Animator& animator = AddAnimated(controller);
        if (fromB) {
            animator.SetInt("Stage", 1);
            Step();
            ASSERT_TRUE(animator.IsInState("B"));
        }
        animator.SetTrigger(kGo);
        Step();
        EXPECT_TRUE(animator.IsInState("C"));
        RunFor(0.1f);
        animator.SetTrigger(kGo);
        Step();
        // C was about 0.1 s in. The restart and that frame's advance happen in the same Step, so
        // the time reads one frame.
        EXPECT_NEAR(animator.NormalizedTime(), kFrame, 1e-5f) << "the trigger started C again";
        EXPECT_FALSE(animator.IsTriggerSet(kGo));
    }
    Animator& animator = AddAnimated(controller);
    animator.SetBool("Stay", true);
    // Stay is true on every frame here. If the transition kept firing into D, each step would put
    // the time back to one frame; instead half a second of the 1 s clip gives 0.5.
    RunFor(0.5f);
    EXPECT_TRUE(animator.IsInState("D"));
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f) << "a bool never restarts the state it leads to";
}

TEST_F(AnimatorTransitions, ExitTimeHoldsATransitionBackUntilThatShareOfTheClip) {
    // C comes first and no default is named, so the animator starts there. The transition has no
    // condition, only the exit time: it holds at 0.45 s and has been taken by 0.55 s.
    const auto& controller = AddController(R"(
states: {C: {clip: c}, A: {clip: a}}
transitions: [{from: C, to: A, exitTime: 0.5}]
)");
    Animator& animator = AddAnimated(controller);
    RunFor(0.45f);
    EXPECT_TRUE(animator.IsInState("C"));
    RunFor(0.1f);
    EXPECT_TRUE(animator.IsInState("A"));
}

TEST_F(AnimatorTransitions, StateSpeedFollowsAFloatParameterAndThePlaybackSpeed) {
    const auto& controller = AddController(R"(
parameters: {Pace: {kind: float, default: 2}}
states: {C: {clip: c, speedParameter: Pace, speed: 0.5}}
)");
    Animator& animator = AddAnimated(controller);
    // Speeds multiply: Pace 2 times the state's 0.5 gives 1, so 0.1 s moves the clip by 0.1.
    Step(0.1f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.1f, 1e-5f);
    animator.SetFloat("Pace", 4);
    animator.SetSpeed(0.5f);
    // Now 4 * 0.5 from the state * 0.5 from the playback speed is 1 again. Leaving out any one
    // factor would give a different time.
    Step(0.1f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.2f, 1e-5f);
}

TEST_F(AnimatorTransitions, AMissingOrMistypedParameterIsReported) {
    const auto& controller = AddController("parameters: {Go: trigger}\nstates: {A: {clip: a}}\n");
    Animator& animator = AddAnimated(controller);
    // Each of the three calls adds one error and none throws: an unknown name, a float written to
    // a trigger, and a bool read from a trigger, which answers false.
    animator.SetBool("Missing", true);
    animator.SetFloat(kGo, 1);
    EXPECT_FALSE(animator.GetBool("Go"));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("\"Missing\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("is a trigger, not a float"), std::string::npos) << errors[1];
}

TEST_F(AnimatorTransitions, ACrossFadeBlendsThePosesAndEndsOnTheNewState) {
    // Both clips hold a constant pose, x 0 at 0 degrees against x 2 at 90 degrees, so the
    // evaluated pose shows the blend weight and not the time in the clip.
    AddClip("left", "length: 1\nloop: true\ntracks: {arm: {rotation: [[0, [0, 0, 0]]], position: [[0, [0, 0, 0]]]}}\n");
    AddClip("right",
            "length: 1\nloop: true\ntracks: {arm: {rotation: [[0, [0, 90, 0]]], position: [[0, [2, 0, 0]]]}}\n");
    const auto& controller = AddController(R"(
parameters: {Go: trigger, Back: trigger}
states: {L: {clip: left}, R: {clip: right}}
transitions:
  - {from: L, to: R, when: [Go], fade: 0.4}
  - {from: R, to: L, when: [Back], fade: 0.4}
)");
    ModelData model;
    model.parts.push_back(ModelPart{.name = "arm"});
    Animator& animator = AddAnimated(controller);
    const auto pose = [&] {
        std::vector<PartPose> poses(1);
        animator.EvaluatePose(model, poses);
        return poses[0];
    };
    animator.SetTrigger("Go");
    Step(0.1f);  // the fade begins; a tenth of 0.4 s of it has passed
    Step(0.1f);
    EXPECT_TRUE(animator.IsInState("R"));
    EXPECT_TRUE(animator.IsInTransition());
    // 0.2 s of the 0.4 s fade weighs both states equally: 0.5 * 2 = 1 m and half of 90 degrees.
    // IsInState already names the target while the fade runs.
    EXPECT_NEAR(pose().position.x, 1, 1e-4f);
    EXPECT_NEAR(AngleBetween(pose().rotation, kNoRotation), 45, 0.01f);

    animator.SetTrigger("Back");  // turning back halfway starts from the blend, without a jump
    // A step of no length takes the transition without advancing the new fade, so the pose has to
    // equal the one just before it.
    Step(0.f);
    EXPECT_NEAR(pose().position.x, 1, 1e-4f);
    RunFor(0.2f, 0.1f);  // each of the two halves weighs half as much as before
    EXPECT_NEAR(pose().position.x, 0.5f, 1e-4f);
    RunFor(0.3f, 0.1f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_NEAR(pose().position.x, 0, 1e-6f);
}

TEST_F(AnimatorTransitions, ABlendKeepsItsClipsInStepAndWeighsTheirPosesAndTravel) {
    AddClip("slow", R"(
length: 1
loop: true
tracks: {arm: {rotation: [[0, [0, 0, 0]]]}}
events: [{time: 0.5, function: SlowStep}]
rootMotion: {speed: [[0, 1]]}
)");
    AddClip("fast", R"(
length: 0.5
loop: true
tracks: {arm: {rotation: [[0, [0, 80, 0]]]}}
events: [{time: 0.25, function: FastStep}]
rootMotion: {speed: [[0, 4]]}
)");
    const auto& controller = AddController(R"(
parameters: {Pace: float}
states: {Move: {blend: Pace, clips: [[0, slow], [1, fast]]}}
)");
    ModelData model;
    model.parts.push_back(ModelPart{.name = "arm"});
    // Both clips share one cycle whose length is the weighted mean: at a pace of 0.25 it is 0.75 *
    // 1 + 0.25 * 0.5 = 0.875 s. Paces outside the thresholds hold the end clip, so -1 plays slow
    // alone and 2 plays fast alone.
    const struct {
        float pace;
        float metres;   // in 1.75 s
        float degrees;  // of the arm
        // Only the heavier clip's events are raised. At 0.75 the run lasts 1.75 / 0.625 = 2.8
        // cycles and the event sits at half a cycle, so it is crossed at 0.5, 1.5 and 2.5: three
        // times.
        int slowSteps, fastSteps;
    } cases[] = {
        {-1, 1.75f, 0, 2, 0},
        {0.25f, 1.75f / 0.875f * 1.25f, 20, 2, 0},  // a cycle of 0.875 s carries 0.75 + 0.5 m
        {0.75f, 1.75f / 0.625f * 1.75f, 60, 0, 3},  // 0.625 s carries 0.25 + 1.5 m
        {2, 7, 80, 0, 4},
    };
    for (const auto& test : cases) {
        Animator& animator = AddAnimated(controller);
        _heard.clear();
        animator.SetFloat("Pace", test.pace);
        RunFor(1.75f, 0.05f);
        EXPECT_NEAR(animator.Object().Position().z, test.metres, 1e-3f) << test.pace;
        std::vector<PartPose> poses(1);
        animator.EvaluatePose(model, poses);
        EXPECT_NEAR(AngleBetween(poses[0].rotation, kNoRotation), test.degrees, 0.01f) << test.pace;
        EXPECT_EQ(std::count(_heard.begin(), _heard.end(), "SlowStep"), test.slowSteps) << test.pace;
        EXPECT_EQ(std::count(_heard.begin(), _heard.end(), "FastStep"), test.fastSteps) << test.pace;
        // This object's listener writes to the shared _heard, so it has to go before the next case
        // counts its steps.
        animator.Object().Destroy();
        Step();
    }
}

// Events and root motion.

TEST_F(AnimatorTransitions, EveryEventCrossedFiresAlsoWithSeveralLoopsInOneFrame) {
    const auto& controller = AddController("states: {A: {clip: a}}\n");
    Animator& animator = AddAnimated(controller);
    // The event is at 0.05 s of each loop, so 0.32 s of play crosses it at 0.05, 0.15 and 0.25.
    animator.SetSpeed(3.2f);  // 0.32 s of a 0.1 s clip in one frame
    Step(0.1f);
    EXPECT_EQ(_heard, (std::vector<std::string>{"InA", "InA", "InA"}));
    Step(0.1f);  // from 0.02 to 0.34
    EXPECT_EQ(_heard.size(), 6u);
}

TEST_F(AnimatorTransitions, AStateAlreadyLeftFiresNoEventEvenWhileItFadesOut) {
    const auto& controller = AddController(R"(
parameters: {Go: trigger}
states: {A: {clip: a}, B: {clip: c}}
transitions: [{from: A, to: B, when: [Go], fade: 0.3}]
)");
    Animator& animator = AddAnimated(controller);
    Step(0.04f);
    animator.SetTrigger(kGo);
    Step(0.02f);  // A would have crossed its event at 0.05
    // B has now run 0.52 s, past the event of clip c at 0.5 s, and A's fade of 0.3 s is over, so a
    // late event of A would have been noted by now.
    RunFor(0.5f);
    EXPECT_EQ(_heard, std::vector<std::string>{"InC"});
}

TEST_F(AnimatorTransitions, AnEventWithNoListenerIsReportedUnlessSomethingCatchesAll) {
    const auto& controller = AddController("states: {A: {clip: a}}\n");
    // The objects are built by hand because AddAnimated adds a listener to everything, which would
    // keep the report from appearing.
    SceneObject& bare = Root().AddChild("bare");
    bare.Add<Animator>(controller);
    SceneObject& plain = Root().AddChild("plain");
    plain.Add<Animator>(controller);
    struct Chopper : Component {
        int heard = 0;
        void OnCreate() override {
            AnimationEvents::Listen(*this, "InA", [this](const AnimationEvent&) { ++heard; });
        }
    };
    Chopper& chopper = plain.Add<Chopper>();
    Step(0.1f);
    EXPECT_EQ(chopper.heard, 1);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bare"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("\"InA\""), std::string::npos) << errors[0];
}

TEST_F(AnimatorTransitions, EventsCarryTheirArguments) {
    AddClip("hit", R"(
length: 1
loop: true
events:
  - {time: 0.2, function: Hit, int: 2}
  - {time: 0.4, function: Hit, float: 0.5}
  - {time: 0.6, function: Hit, text: stone}
)");
    const auto& controller = AddController("states: {A: {clip: hit}}\n");
    SceneObject& object = Root().AddChild("miner");
    object.Add<Animator>(controller);
    struct Miner : Component {
        std::vector<std::string> heard;
        void OnCreate() override {
            AnimationEvents::Listen(*this, "Hit", [this](const AnimationEvent& event) {
                heard.push_back(std::to_string(event.intValue) + " " + std::to_string(event.floatValue) + " " +
                                std::string{event.text});
            });
        }
    };
    Miner& miner = object.Add<Miner>();
    RunFor(0.7f, 0.1f);
    // An argument the event does not give reads as 0 or as no text. to_string writes floats with
    // six decimals, hence 0.500000.
    EXPECT_EQ(miner.heard, (std::vector<std::string>{"2 0.000000 ", "0 0.500000 ", "0 0.000000 stone"}));
}

TEST_F(AnimatorTransitions, EventsAndRootMotionRunWithoutADisplayAndWithoutAPose) {
    AddClip("walk", "length: 0.5\nloop: true\nevents: [{time: 0.25, function: Step}]\nrootMotion: {speed: [[0, 1]]}\n");
    Animator& animator = AddAnimated(AddController("states: {Walk: {clip: walk}}\n"));
    animator.Object().SetPosition({500, 0, 500});  // far from any camera
    // 2 s of a 0.5 s clip is four cycles: four events, and 2 m at 1 m/s, from z 500 to 502.
    RunFor(2, 0.1f);
    EXPECT_EQ(animator.Model(), nullptr) << "nothing asked for a pose";
    EXPECT_EQ(_heard.size(), 4u);
    EXPECT_NEAR(animator.Object().Position().z, 502, 1e-3f);
}

TEST_F(AnimatorTransitions, HidingTheObjectDuringAnEventStopsTheRestOfTheFrame) {
    AddClip("busy", R"(
length: 1
loop: true
events: [{time: 0.1, function: First}, {time: 0.2, function: Second}]
)");
    const auto& controller = AddController("states: {A: {clip: busy}}\n");
    SceneObject& object = Root().AddChild("busy");
    Animator& animator = object.Add<Animator>(controller);
    // Hides its own object from within the event call, while the animator is still raising that
    // frame's events.
    struct Hider : Component {
        int seconds = 0;
        void OnCreate() override {
            AnimationEvents::Listen(*this, "First", [this](const AnimationEvent&) { Object().SetActive(false); });
            AnimationEvents::Listen(*this, "Second", [this](const AnimationEvent&) { ++seconds; });
        }
    };
    Hider& hider = object.Add<Hider>();
    animator.SetSpeed(3);  // both events in one frame
    Step(0.1f);
    EXPECT_EQ(hider.seconds, 0);
    // The reset happens inside the event call, so the animator must not write that frame's 0.3 s
    // over it afterwards.
    EXPECT_EQ(animator.NormalizedTime(), 0) << "hiding reset it";
}

class Mover : public Component, public RootMotionReceiver {
public:
    Vec3 taken{0};
    void TakeRootMotion(Vec3 worldDelta, Quat) override { taken += worldDelta; }
};

TEST_F(AnimatorTransitions, RootMotionMovesTheObjectOrGoesToItsReceiver) {
    AddClip("run", "length: 1\nloop: true\nrootMotion: {speed: [[0, 2]]}\n");
    const auto& controller = AddController("states: {Run: {clip: run}}\n");
    Animator& free = AddAnimated(controller);
    free.Object().SetRotation(Yaw(90));  // forward is +x
    free.Object().SetLocalScale(2);
    SceneObject& agent = Root().AddChild("agent");
    Mover& mover = agent.Add<Mover>();
    Animator& held = AddAnimated(controller, &agent);
    RunFor(1.5f, 0.1f);
    EXPECT_NEAR(free.Object().Position().x, 6, 1e-3f) << "2 m/s for 1.5 s at a scale of 2";
    EXPECT_NEAR(free.Object().Position().z, 0, 1e-3f);
    // The receiver sits on the parent of the animated object and gets 2 m/s * 1.5 s = 3 m at a
    // scale of 1.
    EXPECT_NEAR(mover.taken.z, 3, 1e-3f);
    EXPECT_EQ(held.Object().Position(), Vec3{0}) << "a receiver takes the motion instead";
}

// Hiding and behaviours.

TEST_F(AnimatorTransitions, HidingResetsButATriggerSetJustAfterShowingSurvives) {
    const auto& controller = AddController(R"(
parameters: {Go: trigger, Stage: {kind: int, default: 3}}
states: {A: {clip: a}, B: {clip: b}}
transitions: [{from: A, to: B, when: [Go]}]
)");
    Animator& animator = AddAnimated(controller);
    animator.SetInt("Stage", 7);
    animator.SetTrigger(kGo);
    Step();
    ASSERT_TRUE(animator.IsInState("B"));
    animator.Object().SetActive(false);
    // Hiding resets at once, with no frame in between: the start state again, and Stage at its
    // default 3 instead of 7.
    EXPECT_TRUE(animator.IsInState("A"));
    EXPECT_EQ(animator.GetInt("Stage"), 3);

    animator.Object().SetActive(true);
    // Set before the first frame after showing. A reset put off until that frame would wipe the
    // trigger.
    animator.SetTrigger(kGo);
    Step();
    EXPECT_TRUE(animator.IsInState("B"));
}

// A common log for the behaviours, which are registered by type and created out of the test's
// reach. The list outlives a test, so each user clears it first.
struct Journal {
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
};

// The letter makes each instance a type of its own, so two names can be registered and their lines
// told apart.
template <char Tag>
class Noting : public AnimatorBehaviour {
    void OnStateEnter(Animator&) override { Journal::Lines().push_back(std::string{"enter "} + Tag); }
    void OnStateUpdate(Animator&) override { Journal::Lines().push_back(std::string{"update "} + Tag); }
    void OnStateExit(Animator&) override { Journal::Lines().push_back(std::string{"exit "} + Tag); }
};

TEST_F(AnimatorTransitions, BehavioursEnterUpdateAndExitInOrder) {
    AnimatorBehaviours::Register<Noting<'A'>>("NotingA");
    AnimatorBehaviours::Register<Noting<'B'>>("NotingB");
    Journal::Lines().clear();
    const auto& controller = AddController(R"(
parameters: {Go: trigger}
states: {A: {clip: a, behaviours: [NotingA]}, B: {clip: b, behaviours: [NotingB]}}
transitions: [{from: A, to: B, when: [Go], fade: 0.1}]
)");
    Animator& animator = AddAnimated(controller);
    Step();
    Step();
    animator.SetTrigger(kGo);
    Step();
    // Entering and the first update share a frame. In the frame of the transition A gets its exit
    // but no update, though it is still fading out, and that exit comes before B's enter.
    EXPECT_EQ(Journal::Lines(),
              (std::vector<std::string>{"enter A", "update A", "update A", "exit A", "enter B", "update B"}));
}

TEST_F(AnimatorTransitions, PlayStartsAStateAgainFromItsStartAndKeepsTheParameters) {
    AnimatorBehaviours::Register<Noting<'A'>>("NotingA");
    AnimatorBehaviours::Register<Noting<'C'>>("NotingC");
    const auto& controller = AddController(R"(
parameters: {Go: trigger, Ready: bool}
states: {C: {clip: c, behaviours: [NotingC]}, A: {clip: a, behaviours: [NotingA]}}
transitions: [{from: A, to: C, when: [Go], fade: 0.2}]
)");
    Animator& animator = AddAnimated(controller);
    animator.SetBool("Ready", true);
    // Takes C past its event at 0.5 s. Since c does not loop, only a restart can raise InC again.
    RunFor(0.6f);
    _heard.clear();
    Journal::Lines().clear();

    animator.Play();
    EXPECT_TRUE(animator.IsInState("C"));
    // Play acts at once: exit and enter are noted before any frame runs, even though the state
    // stays the same.
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"exit C", "enter C"}));
    EXPECT_TRUE(animator.GetBool("Ready")) << "unlike a rebind";
    RunFor(0.45f);
    EXPECT_TRUE(_heard.empty()) << "the clip's middle is not reached yet: it started again";
    RunFor(0.1f);
    EXPECT_EQ(_heard, (std::vector<std::string>{"InC"}));

    // No transition leads from C to A; Play goes there directly and without a fade.
    animator.Play("A");
    EXPECT_TRUE(animator.IsInState("A"));
    EXPECT_FALSE(animator.IsInTransition());
    animator.Play("Nowhere");
    EXPECT_TRUE(animator.IsInState("A"));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
}

TEST_F(AnimatorTransitions, AnUnregisteredBehaviourIsReported) {
    const auto& controller = AddController("states: {A: {clip: a, behaviours: [NobodyWroteThis]}}\n");
    // No frame is run: the missing name is reported as soon as the animator is added, so
    // behaviours must be registered before that.
    AddAnimated(controller);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NobodyWroteThis"), std::string::npos);
}

}  // namespace
