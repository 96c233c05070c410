/*
 * Turns touches into movement of a virtual camera: the input part reads the frame's touches and
 * calls the camera part, which shifts the object or narrows the field of view. A drag spans
 * several frames through a flag that is set when the first finger goes down and cleared when it
 * lifts, is cancelled or input is off.
 */
#include "platform/camera/TouchCamera.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace {

std::function<bool(Vec2)>& InterfaceTest() {
    static std::function<bool(Vec2)> test;
    return test;
}

}  // namespace

void TouchCamera::SetZoomLimits(float lowest, float highest) {
    _lowestFieldOfView = lowest;
    _highestFieldOfView = highest;
}

VirtualCamera& TouchCamera::Camera() const { return Object().Get<VirtualCamera>(); }

void TouchCamera::Pan(Vec3 offset) {
    if (!IsEnabled()) return;
    Object().SetPosition(Object().Position() + Flat(offset));
}

void TouchCamera::Pinch(float factor) {
    if (!IsEnabled()) return;
    VirtualCamera& camera = Camera();
    camera._fieldOfView =
        CameraMath::PinchedFieldOfView(camera._fieldOfView, factor, _lowestFieldOfView, _highestFieldOfView);
}

void TouchCamera::Drag(Vec2 from, Vec2 to) { Pan(CameraMath::DragOnGround(Camera().View(), Screen::Size(), from, to)); }

void TouchCameraInput::SetInterfaceTest(std::function<bool(Vec2)> isOverInterface) {
    InterfaceTest() = std::move(isOverInterface);
}

void TouchCameraInput::OnUpdate() {
    TouchCamera* camera = _camera ? _camera.Get() : Object().Find<TouchCamera>();
    if (!camera || !_inputEnabled) {
        // Forgetting the drag here means a finger still held when input returns does not resume
        // it; a new touch must begin.
        _dragging = false;
        return;
    }
    const std::vector<Touch>& touches = Input::Touches();
    const Touch* first = nullptr;
    for (const Touch& touch : touches) {
        if (touch.finger == 0) first = &touch;
    }
    if (first && first->phase == TouchPhase::Began) {
        // Decided once, as the finger goes down, so a drag begun on the ground continues over the
        // interface. With no test set, every touch may drag.
        _dragging = !(InterfaceTest() && InterfaceTest()(first->position));
    }
    if (!first || first->phase == TouchPhase::Ended || first->phase == TouchPhase::Canceled) {
        _dragging = false;
    } else if (_dragging && touches.size() == 1 && first->phase == TouchPhase::Moved) {
        // Position less delta is where the finger was: at (110, 50) with delta (10, 0), the ground
        // under (100, 50) comes under (110, 50).
        camera->Drag(first->position - first->delta, first->position);
    }
    if (const float pinch = Input::PinchFactor(); pinch != 1) camera->Pinch(pinch);
}
