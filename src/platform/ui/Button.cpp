#include "platform/ui/Button.h"

#include "platform/ui/UiRect.h"

namespace {
constexpr float kSqueezeSeconds = 0.06f;
}

void Button::Click() {
    if (!_interactable) return;
    // The event runs over the list it began with, so every listener runs even when one hides or destroys this.
    _onClick.Raise();
}

void Button::OnPress(Vec2) { _pressed = _interactable; }

void Button::OnRelease(Vec2, bool inside) {
    const bool wasPressed = _pressed;
    _pressed = false;
    if (wasPressed && inside) Click();
}

void Button::OnCancel() { _pressed = false; }

void Button::OnDisable() {
    _pressed = false;
    if (UiRect* rect = Object().Find<UiRect>(); rect && rect->_pressScale != 1) {
        rect->_pressScale = 1;
        rect->MarkDirty();
    }
}

void Button::Tick(float realSeconds) {
    UiRect* rect = Object().Find<UiRect>();
    if (!rect) return;
    const float target = _pressed ? kPressedScale : 1;
    if (rect->_pressScale == target) return;
    rect->_pressScale = MoveTowards(rect->_pressScale, target, (1 - kPressedScale) * realSeconds / kSqueezeSeconds);
    rect->MarkDirty();
}
