#pragma once

#include "platform/ui/Widget.h"

/// A thumb stick. A touch anywhere in its rectangle puts the base under the finger; the knob follows the finger up to
/// `_radius` from it. `Direction` is the knob's offset as a share of the radius, of length up to 1, zero when released.
class Stick : public Widget {
public:
    explicit Stick(float radius = 70) : _radius(radius) {}

    float _radius = 70;  // units

    Vec2 Direction() const { return _direction; }
    bool IsHeld() const { return _held; }

    void Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) override;
    bool HandlesTouches() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnRelease(Vec2, bool) override { Release(); }
    void OnCancel() override { Release(); }

protected:
    /// Where the knob is drawn, as a share of the radius: the finger's offset, unless a stick shapes its input.
    virtual Vec2 KnobOffset() const { return _direction; }

private:
    void OnDisable() override { Release(); }
    void Release();

    bool _held = false;
    Vec2 _base{0};  // pixels
    Vec2 _finger{0};
    Vec2 _direction{0};
};
