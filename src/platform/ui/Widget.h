#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class UiRect;
class UiDrawList;

/// What comes down to an element from the groups, buttons and scroll views above it.
struct ViewState {
    float alpha = 1;
    /// Multiplies the colours: a pressed button darkens all that is on it.
    float shade = 1;
    bool interactable = true;
    bool selected = false;
    /// The part of the screen it may draw on, in pixels.
    Rect clip{Vec2{-1e9f}, Vec2{1e9f}};
};

/// A part of the interface that draws or takes touches, on an object with a `UiRect`.
class Widget : public Component {
public:
    /// Whether a touch on it stops there and counts as over the interface. Panels and images catch touches; texts do
    /// not, so that a label does not hide the button under it.
    bool _catchesTouches = true;

    virtual void Draw(UiDrawList& /*list*/, const UiRect& /*rect*/, const ViewState& /*view*/) {}

    // Touches, for a widget that handles them. Points are in screen pixels.
    virtual bool HandlesTouches() const { return false; }
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
    /// `inside`: the finger is still over it.
    virtual void OnRelease(Vec2 /*point*/, bool /*inside*/) {}
    /// The touch went to something else, or was cancelled.
    virtual void OnCancel() {}
    /// Once a frame on real time, for motion that goes on without a touch.
    virtual void Tick(float /*realSeconds*/) {}
};
