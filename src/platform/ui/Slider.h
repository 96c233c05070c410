#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Panel.h"

/// A rounded bar filled from the left to its value: the progress of a building, a health bar. One that the player may
/// drag sets its value from the finger and raises `_onValueChanged`.
class Slider : public Widget {
public:
    explicit Slider(Skin skin = Skins::kGreen, float value = 0) : _skin(skin), _value(value) {}

    Skin _skin;
    bool _draggable = false;
    Event<float> _onValueChanged;

    /// From 0 to 1.
    void SetValue(float value);
    float Value() const { return _value; }

    void Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) override;
    bool HandlesTouches() const override { return _draggable; }
    void OnPress(Vec2 point) override { Follow(point); }
    void OnDrag(Vec2 point, Vec2) override { Follow(point); }

private:
    void Follow(Vec2 point);

    float _value = 0;
};
