#pragma once

#include <optional>

#include "platform/camera/CameraMath.h"
#include "platform/scene/Component.h"

/// The lens the world is drawn through, on the object whose pose it takes. The one enabled last is the main camera;
/// the live virtual camera moves it every frame.
class Camera : public Component {
public:
    ~Camera() override;

    float _fieldOfView = 32;  // vertical, in degrees
    float _nearClip = 1;      // metres
    float _farClip = 250;

    /// The camera the world is drawn from, or null.
    static Camera* Main();

    CameraView View() const;
    /// For taps: the ray through a screen point, in pixels from the lower left corner.
    Ray ScreenPointToRay(Vec2 point) const;
    /// The pixel of a world point and its depth in metres; none behind the camera.
    std::optional<Vec3> WorldToScreenPoint(Vec3 point) const;
    Mat4 ViewProjection(Vec2 screenSize) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
