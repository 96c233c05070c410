#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Stick.h"

/// Which axes the stick moves along; the other one reads 0.
enum class AxisOptions { Both, Horizontal, Vertical };

/// The on-screen stick of the joystick scene. It takes input only while active, tells when a finger goes down and
/// up, and gives its direction with the dead zone, the axis limit and the snapping applied.
class Joystick : public Stick {
public:
    explicit Joystick(float radius = 70) : Stick(radius) {}

    // Set by the scene.
    float _deadZone = 0.1f;  // share of the radius inside which the direction is zero
    AxisOptions _axisOptions = AxisOptions::Both;
    bool _snapX = false;  // the x axis reads -1, 0 or 1
    bool _snapY = false;

    /// Input is taken only while this is set; the stick starts inactive.
    bool IsActive = false;
    Event<> OnDown;
    Event<> OnUp;

    /// The stick's input: length at most 1, zero inside the dead zone.
    Vec2 Direction() const { return _input; }
    bool IsPressed() const { return _pressed; }
    /// Deactivating while a finger holds the stick lets it go.
    void SetActive(bool active);
    /// Hides the background and lets the handle go back to the centre.
    void StopInput();

    /// The direction of a raw offset (a share of the radius, of length at most 1) by the stick's options.
    static Vec2 Shape(Vec2 raw, float deadZone, AxisOptions axes, bool snapX, bool snapY);

    void Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnRelease(Vec2 point, bool inside) override;
    void OnCancel() override;

protected:
    /// The knob shows the shaped input: still inside the dead zone, on its axis when limited, snapped when asked.
    Vec2 KnobOffset() const override { return _input; }

private:
    void Release();

    Vec2 _input{0};
    bool _pressed = false;
    bool _backgroundShown = true;
};
