#pragma once

#include <functional>

#include "platform/scene/Component.h"

class VirtualCamera;

/// The camera part of the touch controller: pans its virtual camera over the ground and zooms its field of view
/// between two limits. It sits on the virtual camera's object; while disabled it moves nothing.
class TouchCamera : public Component {
public:
    float _lowestFieldOfView = 10;   // degrees, the nearest zoom
    float _highestFieldOfView = 30;  // the widest

    void SetZoomLimits(float lowest, float highest);
    /// Moves the camera by a world offset on the ground plane; its height stays.
    void Pan(Vec3 offset);
    /// Above 1 zooms in.
    void Pinch(float factor);
    /// Pans so that the ground under `from` comes under `to`, in pixels.
    void Drag(Vec2 from, Vec2 to);
    VirtualCamera& Camera() const;
};

/// The input part of the touch controller: a one-finger drag pans and a pinch (or the wheel) zooms its `TouchCamera`.
/// A touch that began over the interface moves nothing. Switched off, it reads no input.
class TouchCameraInput : public Component {
public:
    Ref<TouchCamera> _camera;  // none: the one on the same object

    void SetInputEnabled(bool enabled) { _inputEnabled = enabled; }
    bool IsInputEnabled() const { return _inputEnabled; }
    /// Whether a screen point is over the interface; set by the interface.
    static void SetInterfaceTest(std::function<bool(Vec2)> isOverInterface);

private:
    void OnUpdate() override;

    bool _inputEnabled = true;
    bool _dragging = false;
};
