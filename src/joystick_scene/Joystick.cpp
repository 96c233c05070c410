#include "joystick_scene/Joystick.h"

#include <cmath>

namespace {

// Degrees from an axis within which a snapped stick reads 0 on the other one: eight ways, 45 degrees apart.
constexpr float kSnapSector = 22.5f;

float Sign(float value) { return value > 0 ? 1.f : (value < 0 ? -1.f : 0.f); }

/// A snapped axis: the sign of its value, or 0 when the stick points within the snap sector of the other axis.
float Snap(float value, float other, bool limited) {
    if (value == 0) return 0;
    if (limited) return Sign(value);
    const float fromOther = Degrees(std::atan2(std::abs(value), std::abs(other)));
    return fromOther < kSnapSector ? 0.f : Sign(value);
}

}  // namespace

Vec2 Joystick::Shape(Vec2 raw, float deadZone, AxisOptions axes, bool snapX, bool snapY) {
    Vec2 input = raw;
    if (axes == AxisOptions::Horizontal) input.y = 0;
    if (axes == AxisOptions::Vertical) input.x = 0;
    if (Length(input) < deadZone) return Vec2{0};
    const bool limited = axes != AxisOptions::Both;
    const Vec2 shaped{snapX ? Snap(input.x, input.y, limited) : input.x,
                      snapY ? Snap(input.y, input.x, limited) : input.y};
    const float length = Length(shaped);
    return length > 1 ? shaped / length : shaped;
}

void Joystick::SetActive(bool active) {
    IsActive = active;
    if (active || !_pressed) return;
    _pressed = false;
    StopInput();
    OnUp.Raise();
}

void Joystick::StopInput() {
    _backgroundShown = false;
    _input = Vec2{0};
    Stick::OnCancel();
}

void Joystick::OnPress(Vec2 point) {
    if (!IsActive) return;
    _pressed = true;
    _backgroundShown = true;
    OnDown.Raise();
    Stick::OnPress(point);
    OnDrag(point, Vec2{0});
}

void Joystick::OnDrag(Vec2 point, Vec2 delta) {
    if (!IsActive || !_pressed) return;
    Stick::OnDrag(point, delta);
    _input = Shape(Stick::Direction(), _deadZone, _axisOptions, _snapX, _snapY);
}

void Joystick::OnRelease(Vec2, bool) {
    if (IsActive && _pressed) Release();
}

void Joystick::OnCancel() {
    if (IsActive && _pressed) Release();
}

void Joystick::Release() {
    _pressed = false;
    _input = Vec2{0};
    Stick::OnCancel();
    OnUp.Raise();
}

void Joystick::Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) {
    // Nothing to touch before the hero stands on the ground.
    if (IsActive && _backgroundShown) Stick::Draw(list, rect, view);
}
