#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/AnimatorBehaviour.h"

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

class Worker : public AnimationTest {
protected:
    Worker() {
        AnimatorBehaviours::Register<ClearsPutToStorage>("PutToStorageAnimationBehaviour");
        AnimatorBehaviours::Register<ClearsCollecting>("PickUpAnimationBehaviour");
        AnimatorBehaviours::Register<AnimatorBehaviour>("CollectingAnimationBehaviour");
        _animator = &AddAnimated(Controllers::Get("worker"));
    }

    int Heard(const std::string& function) const {
        return static_cast<int>(std::count(_heard.begin(), _heard.end(), function));
    }

    Animator* _animator = nullptr;
};

TEST_F(Worker, EveryClipMovesOnlyPartsOfTheWorkerModel) {
    std::set<std::string> parts;
    for (const Data& part : Content::Load("models/worker.yaml")["parts"].Items()) parts.insert(part["name"].String());
    const AnimatorController& controller = Controllers::Get("worker");
    for (const AnimatorState& state : controller.states) {
        for (const ClipTrack& track : state.clip->tracks) {
            EXPECT_TRUE(parts.contains(track.part)) << state.clip->name << " moves " << track.part;
        }
    }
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

TEST_F(Worker, LooksAroundOnAnIdleActionAndReturns) {
    _animator->SetTrigger("IdleAction");
    Step();
    EXPECT_TRUE(_animator->IsInState("LookAround"));
    RunFor(4);
    EXPECT_TRUE(_animator->IsInState("Idle"));
}

}  // namespace
