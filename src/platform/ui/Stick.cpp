/*
 * Turns a touch into a direction of length up to 1 and draws the base and the knob. The press
 * fixes the base, each drag measures from it, and release zeroes the direction, so a stick that is
 * disabled or cancelled does not keep steering.
 */
#include "platform/ui/Stick.h"

#include "platform/ui/Panel.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace {

float ScaleOf(const Component& component) {
    const UiRect* rect = component.Object().Find<UiRect>();
    return rect ? rect->Transform().scale : 1;
}

}  // namespace

void Stick::OnPress(Vec2 point) {
    _held = true;
    _base = _finger = point;
    _direction = Vec2{0};
}

void Stick::OnDrag(Vec2 point, Vec2) {
    _finger = point;
    // The radius is in units and the points in pixels, hence the scale. With radius 70 at scale 2,
    // a drag of 70 pixels gives 0.5, and one of 280 gives 2, which is cut to length 1 with its
    // direction kept.
    const Vec2 offset = (point - _base) / (_radius * ScaleOf(*this));
    const float length = Length(offset);
    _direction = length > 1 ? offset / length : offset;
}

void Stick::Release() {
    _held = false;
    _direction = Vec2{0};
}

void Stick::Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) {
    const float s = rect.Transform().scale;
    const float radius = _radius * s;
    // At rest the stick shows, fainter, in the middle of its rectangle; the base of the last touch
    // counts only while held.
    const Vec2 base = _held ? _base : rect.ScreenRect().Centre();
    const float alpha = view.alpha * (_held ? 1.f : 0.55f);
    const Vec2 knob = base + KnobOffset() * radius;
    const float knobRadius = radius * 0.45f;
    auto circle = [&](Vec2 centre, float r, Color color) {
        list.RoundedRect({centre - Vec2{r}, centre + Vec2{r}}, r, color, color);
    };
    circle(base, radius + 2.5f * s, Skins::kInk.WithAlpha(0.45f * alpha));
    circle(base, radius, Color::Hex(0x211840, 0.35f * alpha));
    circle(knob, knobRadius + 2.5f * s, Skins::kInk.WithAlpha(alpha));
    list.RoundedRect({knob - Vec2{knobRadius}, knob + Vec2{knobRadius}}, knobRadius, Color{1, 1, 1, alpha},
                     Color::Hex(0xD6D2E2, alpha));
}
