/*
 * Turns health changes into a tinted, sliding bar that fades in and out. RenderBar works out the
 * share of health, recolours the fill at once, slides the bar towards the new share and leaves the
 * showing to EnableBar, which fades through FadeTo and switches the object off once a fade-out
 * ends. The tweens are kept as members so that a newer change or a disable can stop them.
 * InitBossBar sets a flag that fixes the colour and bypasses the fades.
 */
#include "combat/HPBar.h"

#include <algorithm>

#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kValueSeconds = 0.3f;
constexpr float kFadeInSeconds = 0.4f;
constexpr float kFadeOutSeconds = 0.2f;
// The lower half of the fill, darker, so that the bar reads as round.
constexpr float kFillShade = 0.72f;

}  // namespace

Color ColorGradient::Evaluate(float at) const {
    if (keys.empty()) return Color{};
    if (at <= keys.front().at) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        // The first key at or above the position closes the interval. With keys at 0 and 0.5, a
        // position of 0.25 is half of the way, an even blend. Two keys at one place make a hard
        // step.
        if (at <= to.at) {
            const float span = to.at - from.at;
            return span > 0 ? Lerp(from.color, to.color, (at - from.at) / span) : to.color;
        }
    }
    return keys.back().color;
}

// Starts full and transparent, so a bar shown again slides down from full and fades in from
// nothing.
void HPBar::OnEnable() {
    _slider = Object().FindInChildren<Slider>(true);
    if (Slider* slider = _slider.Get()) slider->SetValue(1);
    if (Group* fill = _fill.Get()) fill->_alpha = 0;
    if (Group* background = _background.Get()) background->_alpha = 0;
}

void HPBar::OnDisable() {
    _renderValueTween.Kill();
    _fadeBackgroundTween.Kill();
    _fadeBarTween.Kill();
}

Color HPBar::FillColor() const {
    const Slider* slider = _slider.Get();
    return slider ? slider->_skin.top : Color{};
}

void HPBar::SetFillColor(Color color) {
    Slider* slider = _slider.Get();
    if (!slider) return;
    slider->_skin.top = color;
    slider->_skin.bottom = Color{color.r * kFillShade, color.g * kFillShade, color.b * kFillShade, color.a};
    slider->_skin.lip = slider->_skin.bottom;
}

void HPBar::RenderBar(float defaultValue, float currentValue) {
    // Waking the object comes first: OnEnable finds the slider, and without it neither the colour
    // nor the slide below takes effect.
    Object().SetActive(true);
    _renderValueTween.Kill();
    // A fighter without full health has nothing to show; it reads as empty rather than as a division by zero.
    const float ratio = defaultValue > 0 ? currentValue / defaultValue : 0.f;
    SetFillColor(_healthColor.Evaluate(_isBoss ? 0.f : ratio));
    if (Slider* slider = _slider.Get()) {
        _renderValueTween = Tweens::To(
                                *slider, [slider] { return slider->Value(); }, ratio, kValueSeconds,
                                [slider](float value) { slider->SetValue(value); })
                                .SetEase(Ease::Linear);
    }
    // 30 of 120 gives 0.25 and shows the bar; 120 of 120 gives exactly 1 and fades it out, as does
    // 0.
    EnableBar(ratio != 0 && ratio != 1);
}

void HPBar::FadeTo(float alpha, float seconds, std::function<void()> then) {
    if (Group* fill = _fill.Get()) {
        _fadeBarTween =
            Tweens::To(
                *fill, [fill] { return fill->_alpha; }, alpha, seconds, [fill](float value) { fill->_alpha = value; })
                .SetEase(Ease::Linear);
    }
    if (Group* background = _background.Get()) {
        _fadeBackgroundTween = Tweens::To(
                                   *background, [background] { return background->_alpha; }, alpha, seconds,
                                   [background](float value) { background->_alpha = value; })
                                   .SetEase(Ease::Linear);
        if (then) _fadeBackgroundTween.OnComplete(std::move(then));
    }
}

void HPBar::EnableBar(bool state) {
    // Old fades end first, or a fade-out still running would pull against the new fade and switch
    // the object off when it completes.
    _fadeBackgroundTween.Kill();
    _fadeBarTween.Kill();
    if (_isBoss) {
        // At once, and never out again. The fill comes in with the frame: a frame alone would hide the boss's health.
        if (!state) return;
        if (Group* background = _background.Get()) background->_alpha = 1;
        if (Group* fill = _fill.Get()) fill->_alpha = 1;
        return;
    }
    if (state) {
        Object().SetActive(true);
        FadeTo(1, kFadeInSeconds, nullptr);
        return;
    }
    FadeTo(0, kFadeOutSeconds, [this] { Object().SetActive(false); });
    if (Text* name = _name.Get()) name->SetEnabled(false);
}

void HPBar::InitBossBar(const std::string& name) {
    _isBoss = true;
    if (Text* text = _name.Get()) {
        text->SetText(name);
        text->SetEnabled(true);
    }
    SetFillColor(_healthColor.Evaluate(0));
    EnableBar(true);
}
