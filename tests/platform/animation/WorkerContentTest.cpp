#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/AnimatorBehaviour.h"
#include "platform/animation/BodyIK.h"
#include "platform/animation/JointAttachment.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Models.h"

namespace {

// Stand-ins for the game's behaviours of the same names, doing what the worker's states rely on.
struct ClearsPutToStorage : AnimatorBehaviour {
    void OnStateExit(Animator& animator) override { animator.SetBool("PutToStorage", false); }
};
struct ClearsCollecting : AnimatorBehaviour {
    void OnStateExit(Animator& animator) override {
        animator.SetBool("IsCollecting", false);
        animator.SetBool("WithHandTool", false);
    }
};

// Lands 0.7 s after the fall begins, as the roster's landing does.
struct LandsAfterAFall : AnimatorBehaviour {
    float left = 0;
    void OnStateEnter(Animator&) override { left = 0.7f; }
    void OnStateUpdate(Animator& animator) override {
        if (left > 0 && (left -= kFrame) <= 0) animator.SetTrigger("Landed");
    }
    static constexpr float kFrame = 1.f / 60;
};
struct EndsTheStart : AnimatorBehaviour {
    void OnStateExit(Animator& animator) override { animator.SetBool("PlayStartAnimation", false); }
};

class Worker : public AnimationTest {
protected:
    Worker() {
        AnimatorBehaviours::Register<ClearsPutToStorage>("PutToStorageAnimationBehaviour");
        AnimatorBehaviours::Register<ClearsCollecting>("PickUpAnimationBehaviour");
        AnimatorBehaviours::Register<AnimatorBehaviour>("CollectingAnimationBehaviour");
        AnimatorBehaviours::Register<LandsAfterAFall>("LandingAnimationBehaviour");
        AnimatorBehaviours::Register<AnimatorBehaviour>("LookAround");
        AnimatorBehaviours::Register<AnimatorBehaviour>("WalkToActivate");
        AnimatorBehaviours::Register<EndsTheStart>("ActivateZone");
        _animator = &AddAnimated(Controllers::Get("worker"));
    }

    int Heard(const std::string& function) const {
        return static_cast<int>(std::count(_heard.begin(), _heard.end(), function));
    }

    Animator* _animator = nullptr;
};

TEST_F(Worker, EveryClipMovesOnlyPartsOfTheWorkerModelAndItsLeftArmCanReach) {
    const ModelData& model = Models::Get("worker");
    for (const AnimatorState& state : Controllers::Get("worker").states) {
        for (const StateMotion& motion : state.motions) {
            for (const ClipTrack& track : motion.clip->tracks) {
                EXPECT_GE(model.Find(track.part), 0) << motion.clip->name << " moves " << track.part;
            }
        }
    }
    const BodyIK reach;
    const int hand = model.Find(reach._hand);
    ASSERT_GE(hand, 0);
    EXPECT_EQ(model.parts[hand].parent, model.Find(reach._forearm));
    EXPECT_EQ(model.parts[model.Find(reach._forearm)].parent, model.Find(reach._upperArm));
    EXPECT_GE(model.Find("toolR"), 0) << "where tools are held";
}

TEST_F(Worker, AToolFollowsTheRightHandWithoutADisplay) {
    _animator->Object().Add<ModelRenderer>("worker");
    SceneObject& axe = _animator->Object().AddChild("axe");
    axe.Add<JointAttachment>("toolR");
    _animator->SetBool("IsCollecting", true);
    _animator->SetBool("WithHandTool", true);
    RunFor(1);
    const Vec3 held = axe.Position();
    EXPECT_LT(Distance(held, _animator->JointWorldPose("handR").position), 1e-4f);
    RunFor(0.3f);
    EXPECT_GT(Distance(axe.Position(), held), 0.1f) << "it swings with the chop";
}

TEST_F(Worker, ReportsAClipPartTheModelLacks) {
    ModelData model;
    model.name = "stub";
    model.parts.push_back(ModelPart{.name = "root"});
    std::vector<PartPose> poses(1);
    _animator->EvaluatePose(model, poses);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("does not have"), std::string::npos) << errors[0];
}

TEST_F(Worker, RunsSixMetresASecondAtAPaceOfSixWithFourFootfalls) {
    _animator->SetFloat("MoveMultiplier", 6);
    _animator->SetFloat("InputMagnitude", 1);
    RunFor(0.5f);
    ASSERT_TRUE(_animator->IsInState("Run"));
    const float start = _animator->Object().Position().z;
    _heard.clear();
    RunFor(2);
    EXPECT_NEAR(_animator->Object().Position().z - start, 12, 0.05f);
    EXPECT_NEAR(Heard("Step"), 8, 1);

    _animator->SetFloat("InputMagnitude", 0.5f);
    RunFor(0.5f);
    EXPECT_TRUE(_animator->IsInState("Walk"));
    _animator->SetBool("IsStop", true);
    RunFor(0.5f);
    EXPECT_TRUE(_animator->IsInState("Idle"));
}

TEST_F(Worker, ChopsAStrokeEveryOnePointTwoSecondsAtItsPace) {
    for (const float pace : {1.f, 2.f}) {
        _animator->Rebind();
        _heard.clear();
        _animator->SetFloat("WoodChoppingMultiplier", pace);
        _animator->SetBool("IsCollecting", true);
        _animator->SetBool("WithHandTool", true);
        _animator->SetInt("ResourceTypeID", 0);
        RunFor(6);
        EXPECT_TRUE(_animator->IsInState("Chop"));
        EXPECT_NEAR(Heard("CollectResource"), 5 * pace, 1);
        EXPECT_EQ(Heard("CollectResource"), Heard("SpawnParticle"));
        EXPECT_EQ(Heard("CollectResource"), Heard("PlayAbilityParticle(1)"));
    }
    _animator->SetBool("IsCollecting", false);
    RunFor(0.5f);
    EXPECT_TRUE(_animator->IsInState("Idle"));
}

TEST_F(Worker, FishesWithTheRod) {
    _animator->SetBool("IsCollecting", true);
    _animator->SetBool("WithHandTool", true);
    _animator->SetInt("ResourceTypeID", -1);
    RunFor(5);
    EXPECT_TRUE(_animator->IsInState("Fish"));
    EXPECT_EQ(Heard("CollectResource"), 2);
    EXPECT_EQ(Heard("SpawnParticle"), 2) << "the rod plays its sound";
}

TEST_F(Worker, PutsDownOnceAndStandsAgain) {
    _animator->SetBool("PutToStorage", true);
    RunFor(3);
    EXPECT_EQ(Heard("Unload"), 1);
    EXPECT_TRUE(_animator->IsInState("Idle"));
    EXPECT_FALSE(_animator->GetBool("PutToStorage"));
}

TEST_F(Worker, GathersFoodByHandAndTakesAStoredLoadInOneGo) {
    _animator->SetBool("IsCollecting", true);
    RunFor(4);
    EXPECT_TRUE(_animator->IsInState("Gather"));
    EXPECT_NEAR(Heard("CollectResource"), 2, 1);

    _animator->Rebind();
    _heard.clear();
    _animator->SetBool("IsCollecting", true);
    _animator->SetBool("FromStorage", true);
    RunFor(4);
    EXPECT_EQ(Heard("CollectResource"), 1);
    EXPECT_TRUE(_animator->IsInState("Idle"));
}

TEST_F(Worker, PlaysEachIdleActionByItsIdAndReturns) {
    const char* actions[] = {"LookAround", "Stretch", "Scratch", "Shrug", "TapFoot", "IdleWave", "LookAround"};
    for (int id = 0; id < 7; ++id) {
        _animator->SetInt("ActionID", id);
        _animator->SetTrigger("IdleAction");
        Step();
        EXPECT_TRUE(_animator->IsInState(actions[id])) << id;
        RunFor(4);
        EXPECT_TRUE(_animator->IsInState("Idle")) << id;
    }
    _animator->SetTrigger("IdleAction");
    RunFor(0.5f);
    _animator->SetFloat("InputMagnitude", 1);
    RunFor(0.2f);
    EXPECT_TRUE(_animator->IsInState("Run")) << "a move cuts an idle action short";
}

TEST_F(Worker, ArrivesThroughThePortalAndLandsOnce) {
    _animator->SetTrigger("Fall");
    Step();
    EXPECT_TRUE(_animator->IsInState("Fall"));
    RunFor(0.6f);
    EXPECT_EQ(Heard("Land"), 0);
    RunFor(1);
    EXPECT_EQ(Heard("Land"), 1);
    EXPECT_TRUE(_animator->IsInState("Idle"));

    _animator->SetTrigger("FastLand");  // an arrival without the portal: nothing is left latched
    RunFor(0.5f);
    EXPECT_FALSE(_animator->IsTriggerSet("FastLand"));
    EXPECT_TRUE(_animator->IsInState("Idle"));
}

TEST_F(Worker, TheFirstColonistLooksAroundWalksToTheCrystalAndWakesIt) {
    _animator->SetBool("PlayStartAnimation", true);
    _animator->SetTrigger("Fall");
    RunFor(5);  // fall, landing and look-around
    EXPECT_TRUE(_animator->IsInState("StartWalk"));
    const float walked = _animator->Object().Position().z;
    RunFor(1);
    EXPECT_NEAR(_animator->Object().Position().z - walked, 3, 0.05f) << "the walk carries it forward";
    _animator->SetTrigger("ActivateZone");
    RunFor(2.5f);
    EXPECT_EQ(Heard("ActivateFirstZone"), 1);
    EXPECT_TRUE(_animator->IsInState("Idle"));
    EXPECT_FALSE(_animator->GetBool("PlayStartAnimation"));
}

TEST_F(Worker, LeavesThroughThePortal) {
    _animator->SetTrigger("Disappear");
    RunFor(1.5f);
    EXPECT_EQ(Heard("Disappeared"), 1);
    EXPECT_GT(_animator->Object().Position().z, 0.5f) << "it leaps forward into the portal";
}

TEST_F(Worker, EveryEventStateIsLeftByItsExitTrigger) {
    const struct {
        const char* enter;
        const char* state;
        const char* exit;
    } cases[] = {
        {"Party", "Party", "ExitFromEvent"},
        {"Excavation", "Excavate", "ExitFromEvent"},
        {"PlayFinishEventAnimation", "Cheer", "ExitFromFinishEvent"},
        {"Sit", "Sit", nullptr},
        {"Wave", "Wave", nullptr},
    };
    for (const auto& test : cases) {
        _animator->Rebind();
        _animator->SetTrigger(test.enter);
        RunFor(0.5f);
        EXPECT_TRUE(_animator->IsInState(test.state)) << test.enter;
        if (test.exit) {
            _animator->SetTrigger(test.exit);
        } else {
            _animator->SetFloat("InputMagnitude", 1);
        }
        RunFor(0.5f);
        EXPECT_FALSE(_animator->IsInState(test.state)) << test.enter;
    }
}

TEST_F(Worker, FightsAtItsHitSpeed) {
    _animator->SetFloat("HitSpeed", 2);
    _animator->SetBool("IsFight", true);
    RunFor(4);
    EXPECT_NEAR(Heard("HitTarget(1)"), 10, 1);
    EXPECT_EQ(Heard("PlayAbilityParticle(3)"), Heard("HitTarget(1)"));
    _animator->SetBool("IsFight", false);
    RunFor(0.5f);
    EXPECT_TRUE(_animator->IsInState("Idle"));
}

TEST_F(Worker, AnAgentRunsAtThePaceOfTheRunsRootMotionAndArrives) {
    NavMeshSource ground;
    ground.name = "ground";
    ground.groundPolygons.push_back({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    Navigation::Build(0, ground);
    SceneObject& body = Root().AddChild("colonist");
    NavAgent& agent = body.Add<NavAgent>();
    agent._movedByRootMotion = true;
    Animator& animator = AddAnimated(Controllers::Get("worker"), &body);
    int arrivals = 0;
    agent.SetDestination({12, 0, 0});
    agent.WhenArrived(body, [&] {
        ++arrivals;
        animator.SetFloat("InputMagnitude", 0);
        animator.SetBool("IsStop", true);
    });
    animator.SetFloat("InputMagnitude", 1);
    RunFor(1);
    EXPECT_NEAR(Distance(body.Position(), Vec3{0}), 6 - 0.6f, 0.6f) << "about 6 m a second, after the fade in";
    EXPECT_EQ(animator.Object().LocalPosition(), Vec3{0}) << "the model stays on the agent";
    RunFor(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(Distance(body.Position(), Vec3{12, 0, 0}), 0.05f);
    RunFor(0.5f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

}  // namespace
