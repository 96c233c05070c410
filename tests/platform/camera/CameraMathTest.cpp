/*
 * Checks the camera's arithmetic without a scene: pixels to rays and back, dragging, zooming,
 * framing, culling and blending. Most tests build a CameraView from position, rotation and field
 * of view, then send a result back through the opposite function, so that ScreenRay, OnPlane and
 * WorldToScreen check one another. Pixels count upward from the bottom of the screen.
 */
#include <gtest/gtest.h>

#include "platform/camera/CameraMath.h"

namespace {

constexpr Vec2 kScreen{540, 1080};

/// The game's camera: pitched 48 degrees down, 65 m back from the origin.
CameraView GameView(float fieldOfView = 32) {
    const Quat pitch = glm::angleAxis(Radians(48), kRight);
    // Stepping back along the tilted forward axis puts the camera at about (0, 48.3, -43.5), with
    // the origin in the middle of its view.
    const Vec3 back = pitch * kForward * -65.f;
    return {back, pitch, fieldOfView};
}

void ExpectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST(CameraMath, ScreenRayAndWorldToScreenAreInverse) {
    const CameraView view = GameView();
    const Ray centre = CameraMath::ScreenRay(view, kScreen, kScreen * 0.5f);
    ExpectNear(centre.direction, view.Forward(), 1e-5f);
    // The centre of the screen looks at the origin, which lies on the ground.
    const auto ground = CameraMath::OnPlane(centre);
    ASSERT_TRUE(ground);
    ExpectNear(*ground, Vec3(0), 1e-3f);
    for (Vec2 pixel : {Vec2(0, 0), Vec2(540, 1080), Vec2(100, 900), Vec2(400, 37)}) {
        const Ray ray = CameraMath::ScreenRay(view, kScreen, pixel);
        // The distance of 40 is arbitrary: every point along a pixel's ray has to land on that
        // pixel again.
        const auto back = CameraMath::WorldToScreen(view, kScreen, ray.At(40));
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, pixel.x, 1e-2f) << pixel.x << "," << pixel.y;
        EXPECT_NEAR(back->y, pixel.y, 1e-2f) << pixel.x << "," << pixel.y;
    }
    // Higher on the screen is farther away on the ground, and right is right.
    const auto top = CameraMath::OnPlane(CameraMath::ScreenRay(view, kScreen, {270, 1000}));
    const auto right = CameraMath::OnPlane(CameraMath::ScreenRay(view, kScreen, {500, 540}));
    EXPECT_GT(top->z, 5);
    EXPECT_GT(right->x, 5);
    // A point one metre behind the camera has no pixel, so the result is empty and not a mirrored
    // position.
    EXPECT_FALSE(CameraMath::WorldToScreen(view, kScreen, view.position - view.Forward()));
}

TEST(CameraMath, DragKeepsTheGroundUnderTheFinger) {
    CameraView view = GameView();
    const Vec2 from{200, 300}, to{350, 650};
    const Vec3 grabbed = *CameraMath::OnPlane(CameraMath::ScreenRay(view, kScreen, from));
    // The returned move is for the camera, not the ground: once it is added to the position, the
    // grabbed point shows under the finger's new place.
    const Vec3 move = CameraMath::DragOnGround(view, kScreen, from, to);
    EXPECT_NEAR(move.y, 0, 1e-4f);
    view.position += move;
    const auto now = CameraMath::WorldToScreen(view, kScreen, grabbed);
    EXPECT_NEAR(now->x, to.x, 0.05f);
    EXPECT_NEAR(now->y, to.y, 0.05f);
    // A finger above the horizon holds no ground: nothing moves.
    CameraView level = view;
    // Without a pitch the horizon runs through the middle of the screen, at 540, so both 1000 and
    // 900 are above it.
    level.rotation = kNoRotation;
    EXPECT_EQ(CameraMath::DragOnGround(level, kScreen, {270, 1000}, {270, 900}), Vec3(0));
}

TEST(CameraMath, PinchStaysWithinTheZoomLimits) {
    struct Case {
        float fieldOfView, pinch, expected;
    };
    // The field is divided by the pinch, then held in 10 to 40: 30 / 1.5 = 20, 30 / 10 = 3 becomes
    // 10, and 30 / 0.5 = 60 becomes 40. A pinch of 0 changes nothing, and a field that starts
    // outside, 50, is brought in to 40.
    for (const Case& c : {Case{30, 1, 30}, Case{30, 1.5f, 20}, Case{30, 10, 10}, Case{30, 0.5f, 40}, Case{30, 0.1f, 40},
                          Case{30, 0, 30}, Case{50, 1, 40}}) {
        EXPECT_FLOAT_EQ(CameraMath::PinchedFieldOfView(c.fieldOfView, c.pinch, 10, 40), c.expected)
            << c.fieldOfView << " pinched " << c.pinch;
    }
}

TEST(CameraMath, FramingPutsTheFocusAtItsScreenHeight) {
    const Quat pitch = glm::angleAxis(Radians(48), kRight);
    const Vec3 focus{3, 0, -2};
    for (float screenY : {0.5f, 0.29f, 0.8f}) {
        const CameraView view{CameraMath::Framed(focus, pitch, 32, 78, screenY), pitch, 32};
        const auto pixel = CameraMath::WorldToScreen(view, kScreen, focus);
        ASSERT_TRUE(pixel);
        EXPECT_NEAR(pixel->x, 270, 0.01f);
        // screenY counts down from the top while pixels count up, so 0.29 means 0.71 * 1080 =
        // 766.8.
        EXPECT_NEAR(pixel->y, (1 - screenY) * kScreen.y, 0.05f) << screenY;
        // The 78 is the straight line from camera to focus, also when the focus is away from the
        // screen's middle.
        EXPECT_NEAR(Distance(view.position, focus), 78, 1e-3f);
    }
}

TEST(CameraMath, FrustumKeepsWhatTheCameraSees) {
    const CameraView view = GameView();
    // 0.5 is the width over the height of the 540 by 1080 screen.
    const Mat4 viewProjection = CameraMath::Projection(32, 0.5f, 1, 250) * CameraMath::ViewMatrix(view);
    const Frustum frustum = Frustum::Of(viewProjection);
    struct Case {
        Vec3 centre;
        float radius;
        bool seen;
    };
    // The sphere at (30, 0, 0) is outside with radius 1, but with radius 30 it reaches the origin
    // and counts as seen. The one around the camera extends only 0.5 forward, short of the near
    // distance of 1.
    for (const Case& c :
         {Case{{0, 0, 0}, 1, true}, Case{{0, 0, 40}, 1, false}, Case{{30, 0, 0}, 1, false}, Case{{30, 0, 0}, 30, true},
          Case{{0, 0, -60}, 1, false}, Case{view.position, 0.5f, false}, Case{{8, 0, 10}, 1, true}}) {
        EXPECT_EQ(frustum.ContainsSphere(c.centre, c.radius), c.seen)
            << c.centre.x << "," << c.centre.y << "," << c.centre.z << " r " << c.radius;
    }
}

TEST(CameraMath, BlendRunsFromOneViewToTheOther) {
    const CameraView a = GameView(30), b{{10, 40, -20}, glm::angleAxis(Radians(60), kRight), 50};
    const CameraView start = CameraMath::Blend(a, b, CameraMath::EaseInOut(0));
    const CameraView end = CameraMath::Blend(a, b, CameraMath::EaseInOut(1));
    ExpectNear(start.position, a.position, 1e-5f);
    ExpectNear(end.position, b.position, 1e-5f);
    EXPECT_FLOAT_EQ(CameraMath::Blend(a, b, 0.5f).fieldOfView, 40);
    // The ease starts slower than a straight line, meets it at the half and stays at 1 for input
    // beyond 1.
    EXPECT_LT(CameraMath::EaseInOut(0.1f), 0.1f);
    EXPECT_FLOAT_EQ(CameraMath::EaseInOut(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(CameraMath::EaseInOut(2), 1);
}
