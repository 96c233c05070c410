/*
 * Runs virtual cameras in a scene and checks where they put the one real camera. At each step the
 * live virtual camera, chosen by priority, gives position and field of view to the main one, at
 * once or through a blend. Follow groups and touch input act on the virtual camera, so the tests
 * change that one and read the result from the main camera after a Step. Screen, Cameras, Input
 * and the interface test are shared state, not part of any scene object.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/Cameras.h"
#include "platform/camera/TouchCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "support/EngineTest.h"

namespace {

constexpr Vec2 kScreen{540, 1080};

class Cameras_ : public EngineTest {
protected:
    // The screen size has to be known before pixels can be turned into rays. The default blend of
    // one second is what the blend times below are measured against.
    Cameras_() {
        Screen::Set(kScreen, {Vec2(0), kScreen});
        Cameras::SetDefaultBlend(1);
        _main = &Root().AddChild("main").Add<Camera>();
    }

    VirtualCamera& AddVirtual(const std::string& name, Vec3 at, int priority, float fieldOfView = 32) {
        SceneObject& object = Root().AddChild(name, at);
        object.SetRotation(Euler({48, 0, 0}));
        VirtualCamera& camera = object.Add<VirtualCamera>();
        camera._fieldOfView = fieldOfView;
        // Setting the priority also counts as raising it, so among equals the camera added last
        // comes first.
        camera.SetPriority(priority);
        return camera;
    }

    Vec3 MainAt() const { return _main->Object().Position(); }

    Camera* _main;
};

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(Cameras_, TheHighestPriorityIsLiveAndBlendsIn) {
    VirtualCamera& normal = AddVirtual("normal", {0, 40, -40}, 1, 30);
    VirtualCamera& follower = AddVirtual("follower", {20, 40, -40}, 0, 50);
    Step();
    EXPECT_EQ(Cameras::Live(), &normal);
    // There is no earlier view to blend from, so the first live camera takes over within one
    // frame.
    ExpectNear(MainAt(), {0, 40, -40});
    EXPECT_FLOAT_EQ(_main->_fieldOfView, 30);

    follower.SetPriority(1);
    normal.SetPriority(0);
    Step(0.1f);
    EXPECT_EQ(Cameras::Live(), &follower);
    EXPECT_TRUE(Cameras::IsBlending());
    ExpectNear(MainAt(), {0, 40, -40});  // the blend starts where the view was
    RunFor(0.5f, 0.1f);                  // half way through the blend, eased
    // The ease gives 0.5 at half time, so x is midway between 0 and 20, and the field midway
    // between 30 and 50.
    EXPECT_NEAR(MainAt().x, 10, 0.01f);
    EXPECT_NEAR(_main->_fieldOfView, 40, 0.01f);
    RunFor(0.2f, 0.1f);
    // 0.7 s in, the view is past the middle but not there yet. The next 0.4 s bring it to 1.1 s,
    // beyond the blend's end.
    EXPECT_GT(MainAt().x, 10.5f);
    EXPECT_LT(MainAt().x, 19.5f);
    RunFor(0.4f, 0.1f);
    EXPECT_FALSE(Cameras::IsBlending());
    ExpectNear(MainAt(), {20, 40, -40});
    EXPECT_FLOAT_EQ(_main->_fieldOfView, 50);
}

TEST_F(Cameras_, EqualPrioritiesGoToTheLastRaisedAndDisabledOnesStepAside) {
    VirtualCamera& a = AddVirtual("a", {0, 30, 0}, 2);
    VirtualCamera& b = AddVirtual("b", {5, 30, 0}, 2);
    Step();
    EXPECT_EQ(Cameras::Live(), &b);
    // The value stays 2, but setting it again moves this camera ahead of its equal.
    a.SetPriority(2);
    Step();
    EXPECT_EQ(Cameras::Live(), &a);
    a.SetEnabled(false);
    Step();
    EXPECT_EQ(Cameras::Live(), &b);
    b.Object().Destroy();
    Step();
    Step();
    // One camera is destroyed and the other still disabled, so none is left to be live.
    EXPECT_EQ(Cameras::Live(), nullptr) << "a destroyed camera is never live";
}

TEST_F(Cameras_, AFollowCameraFramesItsWeightedGroup) {
    VirtualCamera& follower = AddVirtual("follower", {0, 50, -50}, 1);
    // Without a blend the main camera arrives in a single step.
    follower._blendSeconds = 0;
    follower._distance = 78;
    follower._screenY = 0.29f;
    TargetGroup& group = Root().AddChild("group").Add<TargetGroup>();
    SceneObject& left = Root().AddChild("left", {-4, 0, 2});
    SceneObject& right = Root().AddChild("right", {8, 0, 2});
    // The weights 2 and 1 put the centre at x = (2 * -4 + 1 * 8) / 3 = 0, where a plain average
    // would give 2.
    group.Add(left, 2, 5);
    group.Add(right, 1, 5);
    follower.Follow(group);
    Step();
    const auto focus = _main->WorldToScreenPoint({0, 0, 2});  // the weighted centre
    ASSERT_TRUE(focus);
    EXPECT_NEAR(focus->x, kScreen.x / 2, 0.1f);
    EXPECT_NEAR(focus->y, kScreen.y * (1 - 0.29f), 0.1f);
    EXPECT_NEAR(Distance(MainAt(), {0, 0, 2}), 78, 0.01f);

    group.Remove(left);
    group.Remove(left);  // no longer a member: nothing changes
    // Destroyed without being removed first: the group has to notice by itself and count as empty.
    right.Destroy();
    Step();
    const Vec3 stayed = MainAt();
    EXPECT_TRUE(group.IsEmpty());
    Step();
    ExpectNear(MainAt(), stayed);  // an empty group leaves the camera where it was
}

TEST_F(Cameras_, DragPansOverTheGroundAndPinchZoomsWithinLimits) {
    VirtualCamera& normal = AddVirtual("normal", {0, 48, -43}, 1, 30);
    TouchCamera& touch = normal.Object().Add<TouchCamera>();
    touch.SetZoomLimits(20, 40);
    TouchCameraInput& input = Root().AddChild("input").Add<TouchCameraInput>();
    input._camera = &touch;
    Step();
    const Vec2 from{200, 300}, to{260, 520};
    // Taken before the finger goes down, as the ground point that has to stay under it.
    const Vec3 grabbed = *CameraMath::OnPlane(_main->ScreenPointToRay(from));
    // Each phase gets a frame of its own, and the drag comes in two moves, so errors that add up
    // from move to move would show.
    Input::QueueTouch(0, TouchPhase::Began, from);
    Step();
    Input::QueueTouch(0, TouchPhase::Moved, (from + to) * 0.5f);
    Step();
    Input::QueueTouch(0, TouchPhase::Moved, to);
    Step();
    const auto under = _main->WorldToScreenPoint(grabbed);
    EXPECT_NEAR(under->x, to.x, 0.5f);
    EXPECT_NEAR(under->y, to.y, 0.5f);
    EXPECT_NEAR(MainAt().y, 48, 1e-3f) << "a pan keeps the height";
    Input::QueueTouch(0, TouchPhase::Ended, to);
    Step();

    struct Case {
        float pinch, fieldOfView;
    };
    // Each case goes on from the field the last one left: 30 / 1.2 = 25, 25 / 2 = 12.5 held at 20,
    // 20 / 0.5 = 40, and 40 / 0.25 = 160 held at 40.
    for (const Case& c : {Case{1.2f, 25}, Case{2, 20}, Case{0.5f, 40}, Case{0.25f, 40}}) {
        Input::QueuePinch(c.pinch);
        Step();
        EXPECT_NEAR(normal._fieldOfView, c.fieldOfView, 1e-3f) << "pinch " << c.pinch;
    }

    // Switched off, or the camera part disabled, nothing moves.
    input.SetInputEnabled(false);
    const Vec3 before = MainAt();
    Input::QueueTouch(0, TouchPhase::Began, from);
    Step();
    Input::QueueTouch(0, TouchPhase::Moved, to);
    Input::QueuePinch(2);
    Step();
    ExpectNear(MainAt(), before);
    // A pinch of 2 that got through would have made it 20.
    EXPECT_NEAR(normal._fieldOfView, 40, 1e-3f);
    // Lifts the finger, so that the last part starts with no touch under way.
    Input::QueueTouch(0, TouchPhase::Ended, to);
    Step();
    input.SetInputEnabled(true);
    touch.SetEnabled(false);
    Input::QueuePinch(2);
    Step();
    EXPECT_NEAR(normal._fieldOfView, 40, 1e-3f);
}

TEST_F(Cameras_, ATouchThatBeganOnTheInterfaceDoesNotPan) {
    VirtualCamera& normal = AddVirtual("normal", {0, 48, -43}, 1);
    TouchCamera& touch = normal.Object().Add<TouchCamera>();
    Root().AddChild("input").Add<TouchCameraInput>()._camera = &touch;
    // Stands in for an interface along the lowest 150 pixels. The function is shared by all
    // inputs, so it is taken away again at the end.
    TouchCameraInput::SetInterfaceTest([](Vec2 point) { return point.y < 150; });
    Step();
    const Vec3 before = MainAt();
    Input::QueueTouch(0, TouchPhase::Began, {270, 100});
    Step();
    // The finger is now far outside the interface, but the place where the touch began decides for
    // its whole life.
    Input::QueueTouch(0, TouchPhase::Moved, {270, 600});
    Step();
    ExpectNear(MainAt(), before);
    Input::QueueTouch(0, TouchPhase::Ended, {270, 600});
    Step();
    Input::QueueTouch(0, TouchPhase::Began, {270, 300});
    Step();
    Input::QueueTouch(0, TouchPhase::Moved, {270, 600});
    Step();
    EXPECT_GT(Distance(MainAt(), before), 1);
    TouchCameraInput::SetInterfaceTest(nullptr);
}
