#pragma once

#include <array>
#include <optional>

#include "platform/core/Math.h"

using Mat4 = glm::mat4;

/// Where a camera stands, where it looks and how wide it sees: a vertical field of view in degrees.
struct CameraView {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 32;

    Vec3 Forward() const { return rotation * kForward; }
    Vec3 Up() const { return rotation * kUp; }
    Vec3 Right() const { return rotation * kRight; }
};

/// The six planes of what a camera sees; a point is inside when it is on the positive side of all of them.
struct Frustum {
    std::array<Vec4, 6> planes{};

    static Frustum Of(const Mat4& viewProjection);
    bool ContainsSphere(Vec3 centre, float radius) const;
};

/// The arithmetic of cameras, free of any scene. Screen points are in pixels from the lower left corner.
namespace CameraMath {

Mat4 ViewMatrix(const CameraView& view);
Mat4 Projection(float fieldOfView, float aspect, float nearClip, float farClip);
/// The ray from the camera through a screen point.
Ray ScreenRay(const CameraView& view, Vec2 screenSize, Vec2 point);
/// The screen point of a world point and its depth along the view in metres; none behind the camera.
std::optional<Vec3> WorldToScreen(const CameraView& view, Vec2 screenSize, Vec3 point);
/// Where a ray meets the level plane at `height`; none when it runs away from it.
std::optional<Vec3> OnPlane(const Ray& ray, float height = 0);

/// How far a camera moves so that the ground point under `from` comes under `to`: a drag that holds the ground.
/// Zero where a point is off the ground.
Vec3 DragOnGround(const CameraView& view, Vec2 screenSize, Vec2 from, Vec2 to, float height = 0);
/// A pinch: above 1 narrows the view (zooms in). The result stays between the limits, in degrees.
float PinchedFieldOfView(float fieldOfView, float pinch, float lowest, float highest);

/// The camera position that puts `focus` at `distance` along the view and at `screenY` from the top of the screen
/// (0 top, 0.5 middle, 1 bottom), keeping the rotation.
Vec3 Framed(Vec3 focus, Quat rotation, float fieldOfView, float distance, float screenY);
/// Between two views; the share is not eased.
CameraView Blend(const CameraView& from, const CameraView& to, float share);
/// The smooth ease in and out of a blend, from 0 to 1.
float EaseInOut(float share);

}  // namespace CameraMath
