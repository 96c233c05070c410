/*
 * Checks small effects that show, move, replay or hide scene objects, several of them by a timer
 * that starts when the object is shown. The tests build the object, let time run to just before or
 * just after a known moment, and look at its position, alpha or active flag. Some hide and show
 * the object part way, because a new showing has to start its timing anew. The icon burst has a
 * fixture of its own, since it needs several icons and must also play while the game is held.
 */
#include <string>

#include <gtest/gtest.h>

#include "events/Flyingaircraft.h"
#include "frame/AnimationResource.h"
#include "frame/CrystalBob.h"
#include "frame/EffectTimers.h"
#include "frame/IconBurst.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Content.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "platform/ui/Group.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

class Effects : public EngineTest {};

/// A hidden burst of four icons fanned round a full turn, that flies 100 units in a second.
class Burst : public EngineTest {
protected:
    // Hidden at the end of the build, so that only Show can bring it on screen. With four icons
    // the headings lie 90 degrees apart: icon 0 goes right, 1 up, 2 left and 3 down.
    Burst() {
        SceneObject& object = Root().AddChild("burst");
        object.Add<UiRect>();
        burst = &object.Add<IconBurst>();
        burst->_seconds = 1;
        burst->_distance = 100;
        for (int i = 0; i < 4; ++i) {
            SceneObject& icon = object.AddChild("icon");
            icon.Add<Group>();
            burst->_icons.emplace_back(&icon.Add<UiRect>());
        }
        object.SetActive(false);
    }
    ~Burst() override { Time::SetScale(1); }

    Vec2 At(int icon) const { return burst->_icons[icon]->AnchoredPosition(); }
    float Alpha(int icon) const { return burst->_icons[icon]->Object().Get<Group>()._alpha; }

    IconBurst* burst = nullptr;
};

TEST_F(Burst, FliesOutOnItsHeadingsFadesAndHidesItselfAlsoWhileTheGameIsHeld) {
    Time::SetScale(0);
    burst->Show();
    // At three quarters of the time an even flight would be at 75 units. Icon 0 has to be past 90,
    // so the burst starts fast and slows down.
    RunFor(0.75f);
    // Every other icon flies short of the full distance, so that the burst has depth.
    EXPECT_GT(At(0).x, 90);
    EXPECT_NEAR(At(0).y, 0, 0.01f);
    EXPECT_NEAR(At(1).x, 0, 0.01f);
    EXPECT_GT(At(1).y, 60);
    EXPECT_LT(At(1).y, At(0).x * 0.8f);
    EXPECT_LT(At(2).x, -90);
    EXPECT_LT(At(3).y, -60);
    EXPECT_GT(Alpha(0), 0.3f);
    EXPECT_LT(Alpha(0), 0.7f);
    EXPECT_TRUE(burst->Object().IsActiveSelf());

    RunFor(0.3f);
    EXPECT_FALSE(burst->Object().IsActiveSelf()) << "it hides itself once it has played";
    EXPECT_FALSE(burst->IsPlaying());

    burst->Show();
    Step();
    EXPECT_LT(At(0).x, 20) << "each showing plays it from the start";
    EXPECT_TRUE(burst->IsPlaying());
}

TEST_F(Burst, ShownAgainWhilePlayingItStartsOver) {
    burst->Show();
    RunFor(0.6f);
    burst->Show();
    Step();
    EXPECT_LT(At(0).x, 20);
    // By the end of this run 1.2 s have passed since the first showing, whose end was due at 1 s,
    // but only 0.6 s since the second.
    RunFor(0.6f);
    EXPECT_TRUE(burst->Object().IsActiveSelf()) << "the first playing's end no longer hides it";
    RunFor(0.5f);
    EXPECT_FALSE(burst->Object().IsActiveSelf());
}

TEST_F(Effects, TheCrystalBobsUpAndDownForever) {
    SceneObject& crystal = Root().AddChild("crystal");
    CrystalBob& bob = crystal.Add<CrystalBob>();
    RunFor(1);
    EXPECT_NEAR(crystal.LocalPosition().y, 0.5f, 0.02f);
    RunFor(1);
    EXPECT_NEAR(crystal.LocalPosition().y, 1, 0.02f);
    RunFor(2);
    EXPECT_NEAR(crystal.LocalPosition().y, 0, 0.02f);
    // The fifth second leaves the crystal halfway up its next rise, where it is moving, so an
    // unchanged height afterwards shows that it has stopped.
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
    // No frame runs between hiding and showing, so the old wait has to be dropped by the hiding
    // itself. The full wait is 2 s.
    sparks.SetActive(false);
    sparks.SetActive(true);
    RunFor(1);
    EXPECT_TRUE(sparks.IsActiveSelf()) << "0.5 s after the first wait would have ended";
    RunFor(1.1f);
    EXPECT_FALSE(sparks.IsActiveSelf());
}

TEST_F(Effects, AnAnimationReplaysFromItsStartEachTimeItsEffectIsShownAgain) {
    // The clip lasts 1 s, so normalized time reads as seconds. It has to outlive the parsing
    // below, whose lookup hands out a reference to it.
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
        // Made hidden so that the target and the id are in place before the activator is first
        // enabled. Id 3 leads to the saved flag outsideObject_3.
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
    // Both now lie 0.5 from the centre, well inside the 1.5 at which the spheres touch. Only the
    // plane carries Flyingaircraft, and that decides which one is hidden.
    plane.SetPosition(Vec3{0.5f, 0, 0});
    bird.SetPosition(Vec3{-0.5f, 0, 0});
    Step();
    Step();
    EXPECT_FALSE(plane.IsActiveSelf());
    EXPECT_TRUE(bird.IsActiveSelf());
}

}  // namespace
