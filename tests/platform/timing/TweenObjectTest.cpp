/*
 * Runs tweens on scene objects through the engine's frames and checks where position, scale,
 * rotation and opacity end up. The fixture puts the object under a moved and scaled parent, so
 * world and local targets give different numbers. The tests mostly run slightly longer than a
 * tween's length, since it begins only with the next frame, and compare exactly where the end
 * value should be hit and within a tolerance at moments in between. The later tests also cover
 * lifetime: hiding, destruction and a scene switch.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scenes.h"
#include "platform/timing/Time.h"
#include "platform/timing/Tween.h"
#include "support/EngineTest.h"

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Something with an opacity, as the interface's groups have.
class Panel : public Component {
public:
    // Fade can reach the opacity only through this getter and setter, so both must keep their
    // names.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1;
};

class TweenObjects : public EngineTest {
protected:
    TweenObjects() : _parent(Root().AddChild("parent", {10, 0, 0})), _object(_parent.AddChild("crystal", {1, 2, 3})) {
        // With the parent at x = 10 and a scale of 2, the local (1, 2, 3) stands at (12, 4, 6) in
        // the world.
        _parent.SetLocalScale(2);
    }

    // Declared before the child, since members are initialised in this order and the child is
    // added to the parent.
    SceneObject& _parent;
    SceneObject& _object;
};

TEST_F(TweenObjects, MovesInTheWorldOrWithinTheParentAndEndExactlyThere) {
    const Vec3 target{-3.3f, 0.7f, 12.1f};
    Tweens::Move(_object, target, 0.5f);
    RunFor(0.25f);
    EXPECT_GT(Distance(_object.Position(), target), 0.1f);
    RunFor(0.3f);
    // The world pose is kept as a local one under a scaled parent, so it reads back to within rounding.
    ExpectNear(_object.Position(), target, 1e-5f);

    Tweens::LocalMove(_object, {0, 1, 0}, 0.5f);
    RunFor(0.6f);
    EXPECT_EQ(_object.LocalPosition(), Vec3(0, 1, 0));
    ExpectNear(_object.Position(), {10, 2, 0});  // the parent's scale applies
}

TEST_F(TweenObjects, AxisMovesLeaveTheOtherAxesToOthers) {
    _object.SetLocalPosition({1, 2, 3});
    Tweens::LocalMoveY(_object, 5, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveX(_object, -1, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // Halfway, x is between 1 and -1 at 0 and y between 2 and 5 at 3.5; a tween that wrote the
    // whole vector would undo the other one's axis.
    ExpectNear(_object.LocalPosition(), {0, 3.5f, 3}, 0.05f);
    RunFor(0.6f);
    EXPECT_EQ(_object.LocalPosition(), Vec3(-1, 5, 3));

    Tweens::MoveY(_object, 0, 0.5f);
    RunFor(0.6f);
    EXPECT_EQ(_object.Position().y, 0);
    // The local (-1, 5, 3) is (8, 10, 6) in the world, and only the height has gone to 0.
    ExpectNear(_object.Position(), {8, 0, 6});
}

TEST_F(TweenObjects, AMoveAtSpeedTakesAsLongAsItsDistanceNeedsFromWhereItBegins) {
    _object.SetPosition({0, 0, 0});
    Tween tween = Tweens::MoveAtSpeed(_object, {8, 0, 0}, 4).SetEase(Ease::Linear);
    _object.SetPosition({4, 0, 0});  // moved before it begins: 4 m at 4 m/s is one second
    RunFor(0.5f + kFrame);
    // Half of the 4 m are done. A length fixed at creation, 8 m in two seconds, would give about 5
    // here.
    EXPECT_NEAR(_object.Position().x, 6, 0.1f);
    RunFor(0.5f);
    EXPECT_EQ(_object.Position(), Vec3(8, 0, 0));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenObjects, ScalesAndTurnsEndExactlyOnTheirTargets) {
    const Quat turned = Euler({0, 90, 0});
    Tweens::Scale(_object, {2, 3, 4}, 0.3f);
    Tweens::LocalRotate(_object, turned, 0.3f);
    RunFor(0.4f);
    EXPECT_EQ(_object.LocalScale(), Vec3(2, 3, 4));
    EXPECT_EQ(_object.LocalRotation(), turned);

    Tweens::Rotate(_object, Euler({0, -45, 0}), 0.3f);
    RunFor(0.4f);
    EXPECT_NEAR(AngleBetween(_object.Rotation(), Euler({0, -45, 0})), 0, 1e-3f);
}

TEST_F(TweenObjects, LookAtTurnsAboutTheUprightAxisOnly) {
    _object.SetPosition({0, 0, 0});
    Tweens::LookAt(_object, {5, 7, 0}, 0.5f);
    RunFor(0.6f);
    // The target lies 7 up, yet the object's forward stays level.
    ExpectNear(_object.Forward(), {1, 0, 0});
}

TEST_F(TweenObjects, PunchesAndShakesSwingAndComeBackExactlyToWhereTheyBegan) {
    const Vec3 start = _object.LocalPosition();
    const Vec3 startScale = _object.LocalScale();
    const Quat startTurn = _object.LocalRotation();
    Tweens::PunchPosition(_object, {0, 20, 0}, 1, 0, 0);
    Tweens::PunchScale(_object, {0.5f, 0.5f, 0.5f}, 1, 6, 1);
    Tweens::ShakeRotation(_object, {10, 30, 10}, 1, 10);
    float highest = start.y;
    float lowestScale = startScale.x;
    float widestTurn = 0;
    // A second is 60 frames, and two more let the tweens reach their end.
    for (int i = 0; i < 62; ++i) {
        Step();
        highest = std::max(highest, _object.LocalPosition().y);
        ASSERT_GE(_object.LocalPosition().y, start.y - 1e-4f) << "an elasticity of 0 never swings through";
        lowestScale = std::min(lowestScale, _object.LocalScale().x);
        widestTurn = std::max(widestTurn, AngleBetween(_object.LocalRotation(), startTurn));
        ASSERT_LE(widestTurn, 35.f);
    }
    EXPECT_GT(highest, start.y + 5) << "it swung out";
    EXPECT_LT(lowestScale, startScale.x - 0.05f) << "an elasticity of 1 swings through";
    EXPECT_GT(widestTurn, 3.f);
    EXPECT_EQ(_object.LocalPosition(), start);
    EXPECT_EQ(_object.LocalScale(), startScale);
    EXPECT_EQ(_object.LocalRotation(), startTurn);
}

TEST_F(TweenObjects, ABackAndForthPunchNudgesFiveTimesAndEndsAtRest) {
    // The nudge that draws the eye to a button.
    const Vec3 start = _object.LocalPosition();
    int swingsOut = 0;
    bool out = false;
    Tweens::PunchPosition(_object, {0, 20, 0}, 1, 0, 0).SetLoops(5, LoopKind::BackAndForth);
    for (int i = 0; i < 5 * 60 + 2; ++i) {
        Step();
        const bool nowOut = _object.LocalPosition().y > start.y + 10;
        // Counts only the change from in to out, so a nudge that stays beyond 10 for several
        // frames is one swing.
        if (nowOut && !out) ++swingsOut;
        out = nowOut;
    }
    EXPECT_EQ(swingsOut, 5);
    EXPECT_EQ(_object.LocalPosition(), start);
}

TEST_F(TweenObjects, RunsWhileItsObjectIsHiddenAndEndsWhenItIsDestroyed) {
    std::vector<std::string> calls;
    _object.SetActive(false);
    Tweens::LocalMoveY(_object, 4, 0.5f).OnComplete([&] { calls.push_back("hidden"); });
    RunFor(0.6f);
    EXPECT_EQ(_object.LocalPosition().y, 4);
    EXPECT_EQ(calls, std::vector<std::string>{"hidden"});

    Tween bob =
        Tweens::LocalMoveY(_object, 1, 2).SetEase(Ease::Linear).SetLoops(kForever, LoopKind::BackAndForth).OnKill([&] {
            calls.push_back("killed");
        });
    // Owned by the component and not the object, so it shows that a component's tweens end with
    // it.
    Tween delayed = _object.Add<Panel>().After(1, [&] { calls.push_back("after"); });
    RunFor(0.5f);
    _object.Destroy();
    EXPECT_TRUE(bob.IsActive()) << "destruction waits for the frame's end";
    Step();
    EXPECT_FALSE(bob.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    // Runs past the second at which the delay would have been due.
    RunFor(1.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"hidden"}) << "no callback of a destroyed owner runs";
}

TEST_F(TweenObjects, FadesAnythingWithAnOpacityFromWhereItIs) {
    Panel& panel = _object.Add<Panel>();
    panel.SetAlpha(0.5f);
    // In real time, or the scale of 0 set below would keep it at its start.
    Tweens::Fade(panel, 0, 0.5f).InRealTime();
    Time::SetScale(0);
    RunFor(0.6f);
    EXPECT_EQ(panel.Alpha(), 0);
    Time::SetScale(1);
}

TEST_F(TweenObjects, AnEndlessBobRisesAndSinksForAsLongAsItsObjectLives) {
    _object.SetLocalPosition({0, 0, 0});
    Tweens::LocalMoveY(_object, 1, 2).SetEase(Ease::Linear).SetLoops(kForever, LoopKind::BackAndForth);
    RunFor(2);
    // One pass takes 2 seconds: up at 2, down at 4, and halfway up again at 5.
    EXPECT_NEAR(_object.LocalPosition().y, 1, 0.02f);
    RunFor(2);
    EXPECT_NEAR(_object.LocalPosition().y, 0, 0.02f);
    RunFor(1);
    EXPECT_NEAR(_object.LocalPosition().y, 0.5f, 0.02f);
}

}  // namespace

namespace {

/// Switches to another scene in its update, as a portal does.
class Portal : public Component {
public:
    bool _go = false;

private:
    void OnUpdate() override {
        // Updates come before the tweens' step, so the load is already asked for when this frame's
        // tweens are due.
        if (_go) Scenes::Load(1);
    }
};

TEST_F(TweenObjects, AScenesTweensStandStillFromItsSwitchAndEndWithIt) {
    Scenes::Register({1, "next", [](SceneAssembly&) {}});
    std::vector<float> values;
    Portal& portal = _object.Add<Portal>();
    Tweens::Value(portal, 0, 1, 10, [&](float v) { values.push_back(v); });
    SceneObject& survivor = Root().AddChild("survivor");
    survivor.SurviveSceneSwitch();
    int survivorSteps = 0;
    Tweens::Value(survivor, 0, 1, 10, [&](float) { ++survivorSteps; });
    Step();
    ASSERT_EQ(values.size(), 1u);
    portal._go = true;
    Step();
    EXPECT_EQ(values.size(), 1u) << "no step in the frame of the switch";
    // The survivor stepped in both frames, the portal's tween only in the first.
    EXPECT_EQ(survivorSteps, 2);
    RunFor(1);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_GT(survivorSteps, 50) << "what survives the switch goes on";
}

}  // namespace
