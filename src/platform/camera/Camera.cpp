/*
 * Keeps the enabled cameras in the order they were enabled and hands view, screen size and lens to
 * CameraMath. The list holds plain pointers, so a camera leaves it when disabled and again when
 * destroyed.
 */
#include "platform/camera/Camera.h"

#include <vector>

#include "platform/input/Screen.h"

namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Forget(Camera* camera) { std::erase(Enabled(), camera); }

}  // namespace

Camera::~Camera() { Forget(this); }

Camera* Camera::Main() { return Enabled().empty() ? nullptr : Enabled().back(); }

void Camera::OnEnable() {
    // Removed first so that it is listed once and moves to the end, where Main looks.
    Forget(this);
    Enabled().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

CameraView Camera::View() const { return {Object().Position(), Object().Rotation(), _fieldOfView}; }

Ray Camera::ScreenPointToRay(Vec2 point) const { return CameraMath::ScreenRay(View(), Screen::Size(), point); }

std::optional<Vec3> Camera::WorldToScreenPoint(Vec3 point) const {
    return CameraMath::WorldToScreen(View(), Screen::Size(), point);
}

Mat4 Camera::ViewProjection(Vec2 screenSize) const {
    // A screen without height counts as square, which avoids a division by zero.
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
    return CameraMath::Projection(_fieldOfView, aspect, _nearClip, _farClip) * CameraMath::ViewMatrix(View());
}
