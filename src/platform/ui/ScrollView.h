#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Widget.h"

class UiRect;

/// A window onto a larger content element that a finger drags, clamped to the content's ends, gliding on after a
/// flick. What lies outside its rectangle is not drawn and cannot be touched. A touch that begins on a button inside
/// goes to the scroll view once the finger has moved far enough to be a drag.
class ScrollView : public Widget {
public:
    explicit ScrollView(bool vertical = true) : _vertical(vertical) {}

    /// Set by the scene: a child whose top (or left) edge starts at the view's.
    Ref<UiRect> _content;
    bool _vertical = true;
    /// How fast a glide dies away, per second.
    float _deceleration = 4;

    /// How far the content is moved from its start, in units, from 0 to `Range()`.
    float Offset() const { return _offset; }
    float Range() const;
    void SetOffset(float offset);
    /// Brings an element inside the content fully into view.
    void Reveal(const UiRect& element);

    /// Pixels a finger moves before a touch on a button inside becomes a drag.
    static constexpr float kDragThreshold = 10;

    bool HandlesTouches() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnRelease(Vec2 point, bool inside) override;
    void OnCancel() override { _dragging = false; }
    void Tick(float realSeconds) override;

private:
    float _offset = 0;
    float _velocity = 0;  // units per second
    Vec2 _last{0};        // the finger, in pixels
    bool _dragging = false;
};
