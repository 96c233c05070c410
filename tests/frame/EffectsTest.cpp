#include <string>

#include <gtest/gtest.h>

#include "events/Flyingaircraft.h"
#include "frame/AnimationResource.h"
#include "frame/CrystalBob.h"
#include "frame/EffectTimers.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Content.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

class Effects : public EngineTest {};

TEST_F(Effects, TheCrystalBobsUpAndDownForever) {
    SceneObject& crystal = Root().AddChild("crystal");
    CrystalBob& bob = crystal.Add<CrystalBob>();
    RunFor(1);
    EXPECT_NEAR(crystal.LocalPosition().y, 0.5f, 0.02f);
    RunFor(1);
    EXPECT_NEAR(crystal.LocalPosition().y, 1, 0.02f);
    RunFor(2);
    EXPECT_NEAR(crystal.LocalPosition().y, 0, 0.02f);
    RunFor(1);
    bob.StopAnimation();
    const float stopped = crystal.LocalPosition().y;
    RunFor(1);
    EXPECT_EQ(crystal.LocalPosition().y, stopped);
}

TEST_F(Effects, AReshownParticleWaitsAnewBeforeHiding) {
    SceneObject& sparks = Root().AddChild("sparks");
    sparks.Add<ParticleDeactivator>();
    RunFor(1.5f);
    sparks.SetActive(false);
    sparks.SetActive(true);
    RunFor(1);
    EXPECT_TRUE(sparks.IsActiveSelf()) << "0.5 s after the first wait would have ended";
    RunFor(1.1f);
    EXPECT_FALSE(sparks.IsActiveSelf());
}

TEST_F(Effects, AnAnimationReplaysFromItsStartEachTimeItsEffectIsShownAgain) {
    const AnimationClip glow = ParseClip(Content::Parse("length: 1\nloop: true\n", "glow.yaml"), "glow");
    const AnimatorController controller =
        ParseController(Content::Parse("states: {Glow: {clip: glow}}\n", "effect.yaml"), "effect",
                        [&](const std::string&) -> const AnimationClip& { return glow; });
    Animator& animator = Root().AddChild("figure").Add<Animator>(controller);
    RunFor(0.6f);

    SceneObject& effect = Root().AddChild("effect");
    AnimationResource& replay = effect.Add<AnimationResource>();
    replay.animation = animator;
    EXPECT_FALSE(replay.FirstRun());
    EXPECT_NEAR(animator.NormalizedTime(), 0.6f, 0.02f) << "the first showing plays nothing";

    effect.SetActive(false);
    effect.SetActive(true);
    EXPECT_NEAR(animator.NormalizedTime(), 0, 1e-5f) << "shown again: played from the start";
    RunFor(0.3f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.3f, 0.02f);
}

TEST_F(Effects, ASavedFlagShowsItsTarget) {
    for (int saved : {0, 1}) {
        Prefs::SetInt("outsideObject_3", saved);
        SceneObject& target = Root().AddChild("target");
        target.SetActive(false);
        SceneObject& activator = Root().AddHiddenChild("activator");
        OnEnableActivate& activate = activator.Add<OnEnableActivate>();
        activate._target = &target;
        activate._id = 3;
        activator.SetActive(true);
        EXPECT_EQ(target.IsActiveSelf(), saved == 1) << saved;
        target.Destroy();
        activator.Destroy();
        Step();
    }
}

TEST_F(Effects, AnEffectHidesTwoSecondsAfterEachShowing) {
    SceneObject& puff = Root().AddChild("puff");
    puff.Add<OnEnableDeactivate>();
    RunFor(1.9f);
    EXPECT_TRUE(puff.IsActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(puff.IsActiveSelf());
    puff.SetActive(true);
    RunFor(1.9f);
    EXPECT_TRUE(puff.IsActiveSelf()) << "the earlier wait ended with the hiding";
    RunFor(0.2f);
    EXPECT_FALSE(puff.IsActiveSelf());
}

TEST_F(Effects, TheMapsEdgeHidesOnlyTheSupplyPlane) {
    Root().AddChild("edge").Add<SphereCollider>(1.f).Object().Add<DisableObject>();
    SceneObject& plane = Root().AddChild("plane", Vec3{5, 0, 0});
    plane.Add<SphereCollider>(0.5f);
    plane.Add<Flyingaircraft>();
    SceneObject& bird = Root().AddChild("bird", Vec3{-5, 0, 0});
    bird.Add<SphereCollider>(0.5f);
    Step();
    EXPECT_TRUE(plane.IsActiveSelf()) << "far from the edge";
    plane.SetPosition(Vec3{0.5f, 0, 0});
    bird.SetPosition(Vec3{-0.5f, 0, 0});
    Step();
    Step();
    EXPECT_FALSE(plane.IsActiveSelf());
    EXPECT_TRUE(bird.IsActiveSelf());
}

}  // namespace
