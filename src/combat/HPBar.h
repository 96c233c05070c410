#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class Group;
class Slider;
class Text;

/// Colours at points of a range 0..1, blended between neighbours and held beyond the ends.
struct ColorGradient {
    struct Key {
        float at = 0;  // 0 to 1, in rising order
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float at) const;
};

/// A fighter's health bar, on a world canvas that hangs over the fighter and faces the camera. It shows only while
/// health is neither full nor zero, tinted by the share of health left. A boss's bar carries the boss's name and stays.
class HPBar : public Component {
public:
    // Set by the scene.
    ColorGradient _healthColor;
    /// The boss's name, shown only in boss mode.
    Ref<Text> _name;
    /// The opacity of the coloured fill and of the frame behind it.
    Ref<Group> _fill;
    Ref<Group> _background;

    /// The handler of the fighter's health changes: full and current health.
    void RenderBar(float defaultValue, float currentValue);
    /// Fades the bar in (true) or out (false); a boss bar only ever comes in.
    void EnableBar(bool state);
    /// Boss mode for good: the name shows and the bar stays.
    void InitBossBar(const std::string& name);

    bool IsBoss() const { return _isBoss; }
    /// The bar's slider, once the bar has been shown.
    Slider* Bar() const { return _slider.Get(); }
    Color FillColor() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetFillColor(Color color);
    /// Both alphas to `alpha` over `seconds`; `then` runs when the frame's fade completes.
    void FadeTo(float alpha, float seconds, std::function<void()> then);

    Ref<Slider> _slider;
    bool _isBoss = false;
    Tween _renderValueTween;
    Tween _fadeBackgroundTween;
    Tween _fadeBarTween;
};
