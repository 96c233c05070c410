#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Widget.h"

/// Something to press. While a finger holds it, it and what is on it shrink a little and darken. It fires when the
/// finger lifts over it. Every listener of `_onClick` runs, in the order added, even when an earlier one hides or
/// destroys the button. Name it for scripts with a `TapTarget` on the same object.
class Button : public Widget {
public:
    Event<> _onClick;

    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Its own flag; a group above may switch it off as well.
    bool IsInteractable() const { return _interactable; }
    /// A chosen one among several (the current language), shown in the element's selected style.
    void SetSelected(bool selected) { _selected = selected; }
    bool IsSelected() const { return _selected; }
    bool IsPressed() const { return _pressed; }

    /// Fires as a finger would, for tools; nothing happens when it is not interactable.
    void Click();

    bool HandlesTouches() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnRelease(Vec2 point, bool inside) override;
    void OnCancel() override;
    void Tick(float realSeconds) override;

    /// A touch reaches a smaller button through a margin around it, up to a fingertip's size: 48 pixels on a screen
    /// 360 wide, in proportion to the width on others. This is that share of the screen's width.
    static constexpr float kFingertip = 48.f / 360;
    static constexpr float kPressedScale = 0.93f;
    static constexpr float kPressedShade = 0.82f;

private:
    void OnDisable() override;

    bool _interactable = true;
    bool _selected = false;
    bool _pressed = false;
};
