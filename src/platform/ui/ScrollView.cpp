/*
 * Moves a content element behind a window by finger or by its own momentum. Dragging, gliding and
 * `Reveal` all go through `SetOffset`, which keeps the offset within the range. `OnPress` must
 * come before `OnDrag`, as it records the point the first step is measured from; the speed
 * gathered while dragging is what `Tick` uses after release.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/timing/Time.h"
#include "platform/ui/UiRect.h"

namespace {
constexpr float kSlowest = 5;  // units per second, below which a glide stops
}

float ScrollView::Range() const {
    const UiRect* view = Object().Find<UiRect>();
    if (!_content || !view) return 0;
    const int axis = _vertical ? 1 : 0;
    return std::max(0.f, _content->LocalRect().Size()[axis] - view->LocalRect().Size()[axis]);
}

void ScrollView::SetOffset(float offset) {
    _offset = std::clamp(offset, 0.f, Range());
    if (!_content) return;
    // A growing offset moves vertical content up and horizontal content left.
    Vec2 position = _content->AnchoredPosition();
    (_vertical ? position.y : position.x) = _vertical ? _offset : -_offset;
    _content->SetPosition(position);
}

void ScrollView::Reveal(const UiRect& element) {
    const UiRect* view = Object().Find<UiRect>();
    if (!view) return;
    const Rect shown = view->ScreenRect();
    const Rect wanted = element.ScreenRect();
    const float scale = view->Transform().scale;
    float shift = 0;  // pixels the content must move toward its end
    if (_vertical) {
        // An element 100 pixels above the window gives -100, which at scale 2 lowers the offset by
        // 50 units.
        if (wanted.max.y > shown.max.y) shift = -(wanted.max.y - shown.max.y);
        if (wanted.min.y < shown.min.y) shift = shown.min.y - wanted.min.y;
    } else {
        if (wanted.min.x < shown.min.x) shift = -(shown.min.x - wanted.min.x);
        if (wanted.max.x > shown.max.x) shift = wanted.max.x - shown.max.x;
    }
    _velocity = 0;
    SetOffset(_offset + shift / scale);
}

void ScrollView::OnPress(Vec2 point) {
    _dragging = true;
    _velocity = 0;
    _last = point;
}

void ScrollView::OnDrag(Vec2 point, Vec2) {
    const UiRect* view = Object().Find<UiRect>();
    const float scale = view ? view->Transform().scale : 1;
    const Vec2 moved = (point - _last) / scale;
    _last = point;
    const float step = _vertical ? moved.y : -moved.x;
    SetOffset(_offset + step);
    const float seconds = Time::RealDelta();
    // Blending in 60 percent of the newest speed evens out jumps between frames.
    if (seconds > 0) _velocity = Lerp(_velocity, step / seconds, 0.6f);
}

void ScrollView::OnRelease(Vec2, bool) { _dragging = false; }

void ScrollView::Tick(float realSeconds) {
    if (_dragging || _velocity == 0) return;
    const float before = _offset;
    SetOffset(_offset + _velocity * realSeconds);
    _velocity *= std::exp(-_deceleration * realSeconds);
    // An unchanged offset means the clamp held it at an end, so the glide stops there.
    if (std::abs(_velocity) < kSlowest || _offset == before) _velocity = 0;
}
