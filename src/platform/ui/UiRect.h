#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Canvas;

/// Maps an element's units to screen pixels: a uniform scale, then an offset. The same map places the element's
/// drawing and tests its touches.
struct UiTransform {
    float scale = 1;
    Vec2 offset{0};

    Vec2 ToScreen(Vec2 point) const { return offset + point * scale; }
    Vec2 ToLocal(Vec2 screen) const { return (screen - offset) / scale; }
    Rect ToScreen(const Rect& rect) const { return {ToScreen(rect.min), ToScreen(rect.max)}; }
};

/// The rectangle of an interface element, anchored in its parent's. The anchors are shares of the parent's rectangle;
/// between them the element spans, widened by its size and moved by its position; the pivot is the point of it that
/// the position places and about which it scales. Units are those of a screen 540 wide.
class UiRect : public Component {
public:
    UiRect() = default;
    /// Anchored at one point of the parent, with a fixed size.
    UiRect(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = Vec2{0.5f});

    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    void SetPivot(Vec2 pivot);
    void SetPosition(Vec2 position);
    void SetSize(Vec2 size);
    void SetScale(float scale);
    /// Fills the parent, less `inset` on every side.
    void Stretch(float inset = 0);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _position; }
    Vec2 SizeDelta() const { return _size; }
    float Scale() const { return _scale; }
    /// The squeeze of a pressed button, from 1 down.
    float PressScale() const { return _pressScale; }

    /// After the last layout: the rectangle in its own units (which are its parent's about the pivot), the map from
    /// them to pixels, and the rectangle on the screen.
    const Rect& LocalRect() const { return _rect; }
    const UiTransform& Transform() const { return _transform; }
    Rect ScreenRect() const { return _transform.ToScreen(_rect); }
    bool Contains(Vec2 screenPoint) const { return _rect.Contains(_transform.ToLocal(screenPoint)); }

    /// The canvas it belongs to, or null.
    Canvas* FindCanvas() const;
    /// Asks for a layout of its canvas before the next input or drawing.
    void MarkDirty() const;

private:
    friend class UiLayout;
    friend class Button;

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _position{0};
    Vec2 _size{100};
    float _scale = 1;
    // The squeeze of a pressed button, which its children share.
    float _pressScale = 1;

    Rect _rect;
    UiTransform _transform;
    // Set by a row or column of the parent for this layout.
    bool _placed = false;
    Rect _placedRect;
};
