/*
 * The geometry of the view: matrices, culling planes, and the way between screen pixels and the
 * world. ScreenRay and WorldToScreen are inverses built on the same half-angle tangent and aspect,
 * so a change to one needs the same change in the other. Nothing here keeps state.
 */
#include "platform/camera/CameraMath.h"

#include <glm/gtc/matrix_transform.hpp>

Frustum Frustum::Of(const Mat4& m) {
    // Rows of the matrix: each plane is the fourth row plus or minus one of the others.
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Frustum frustum;
    frustum.planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                      row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // With normals of length 1 the plane equation gives a true distance, which ContainsSphere
    // compares with the radius.
    for (Vec4& plane : frustum.planes) plane /= Length(Vec3(plane));
    return frustum;
}

bool Frustum::ContainsSphere(Vec3 centre, float radius) const {
    for (const Vec4& plane : planes) {
        // The normals point inward, so a sphere is dropped only when wholly behind one plane. Near
        // a corner of the frustum one may pass although it is outside.
        if (Dot(Vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
}

namespace CameraMath {

Mat4 ViewMatrix(const CameraView& view) {
    return glm::lookAtLH(view.position, view.position + view.Forward(), view.Up());
}

Mat4 Projection(float fieldOfView, float aspect, float nearClip, float farClip) {
    // Depth runs from -1 to 1 in this form, and the near plane in Frustum::Of, fourth row plus
    // third, relies on that.
    return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
}

Ray ScreenRay(const CameraView& view, Vec2 screenSize, Vec2 point) {
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
    const float tangent = std::tan(Radians(view.fieldOfView) * 0.5f);
    const Vec2 ndc = screenSize.x > 0 && screenSize.y > 0 ? point / screenSize * 2.f - 1.f : Vec2(0);
    // At distance 1 the view is `tangent` high on each side of the centre. With 90 degrees on a
    // 200 by 100 screen, pixel (200, 50) gives ndc (1, 0) and the direction forward plus 2 right.
    const Vec3 direction = view.Forward() + view.Right() * (ndc.x * tangent * aspect) + view.Up() * (ndc.y * tangent);
    return {view.position, glm::normalize(direction)};
}

std::optional<Vec3> WorldToScreen(const CameraView& view, Vec2 screenSize, Vec3 point) {
    const Vec3 offset = point - view.position;
    const float depth = Dot(offset, view.Forward());
    // Depth is measured along the view direction, and a point at or behind the camera has no
    // pixel.
    if (depth <= 1e-6f) return std::nullopt;
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
    const float tangent = std::tan(Radians(view.fieldOfView) * 0.5f);
    const Vec2 ndc{Dot(offset, view.Right()) / (depth * tangent * aspect), Dot(offset, view.Up()) / (depth * tangent)};
    const Vec2 pixel = (ndc + 1.f) * 0.5f * screenSize;
    return Vec3(pixel, depth);
}

std::optional<Vec3> OnPlane(const Ray& ray, float height) {
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    const float distance = (height - ray.origin.y) / ray.direction.y;
    if (distance < 0) return std::nullopt;
    return ray.At(distance);
}

Vec3 DragOnGround(const CameraView& view, Vec2 screenSize, Vec2 from, Vec2 to, float height) {
    const auto start = OnPlane(ScreenRay(view, screenSize, from), height);
    const auto end = OnPlane(ScreenRay(view, screenSize, to), height);
    if (!start || !end) return Vec3(0);
    // From the end to the start: a camera moved by this has the ground point first touched under
    // the finger again.
    return *start - *end;
}

float PinchedFieldOfView(float fieldOfView, float pinch, float lowest, float highest) {
    // Written this way round so that NaN is caught too. Below, a pinch of 2 turns 32 degrees into
    // 16, within the limits.
    if (!(pinch > 0)) return std::clamp(fieldOfView, lowest, highest);
    return std::clamp(fieldOfView / pinch, lowest, std::max(lowest, highest));
}

Vec3 Framed(Vec3 focus, Quat rotation, float fieldOfView, float distance, float screenY) {
    // `screenY` is a share of the height from the top: 0 gives 1, 0.5 the centre and 1 gives -1.
    const float ndcY = 1 - 2 * screenY;
    const float angle = std::atan(ndcY * std::tan(Radians(fieldOfView) * 0.5f));
    const Vec3 towardFocus = rotation * Vec3(0, std::sin(angle), std::cos(angle));
    return focus - towardFocus * distance;
}

CameraView Blend(const CameraView& from, const CameraView& to, float share) {
    return {Lerp(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share),
            Lerp(from.fieldOfView, to.fieldOfView, share)};
}

float EaseInOut(float share) {
    share = Clamp01(share);
    // Starts and ends with no speed: a share of 0.25 gives 0.0625 * 2.5, about 0.16.
    return share * share * (3 - 2 * share);
}

}  // namespace CameraMath
