/*
 * Drives a pickup from the moment it is enabled until it is destroyed. `OnEnable` scales the label
 * and starts the spin; for a thrown pickup it also starts the timers for its lifetime, its
 * settling and its first hint. A tap reaches `Collect`, which credits the value, switches the
 * collider off and swaps the remaining lifetime for a short one that lasts while the model shrinks
 * and the label rises. Each kind supplies its sound, timings and credit through `Kind` and the
 * virtual hooks, so the order of the hooks inside `Collect` is shared by the kinds.
 */
#include "economy/Pickup.h"

#include <algorithm>

#include "frame/AudioManager.h"
#include "frame/FadingManager.h"
#include "frame/PlayHaptic.h"
#include "frame/PopUp.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr float kSpinSeconds = 1.5f;  // a full turn
constexpr float kSettleSeconds = 2;
constexpr float kHintDelay = 1;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kLabelFadeSeconds = 0.4f;
constexpr float kLabelFadeOutDelay = 0.5f;
// Territory levels above this scale the label no further.
constexpr int kLabelLevels = 10;
// A canvas scale of 0.01 draws the label at its own size.
constexpr float kLabelUnitsPerScale = 100;
constexpr const char* kTapToCollectKey = "Main/tapToCollect";

/// Upper case for the letters of the game's Latin scripts: ASCII and the accented letters of Latin-1.
std::string UpperCased(std::string text) {
    // Works on UTF-8 bytes. The accented letters handled here are two bytes, 0xC3 and a second one
    // whose upper-case form lies 0x20 lower: é is C3 A9 and becomes C3 89. 0xB7 is left out
    // because C3 B7 is the division sign, and ÿ (C3 BF) because its capital lies outside Latin-1.
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto& c = reinterpret_cast<unsigned char&>(text[i]);
        if (c >= 'a' && c <= 'z') {
            c = static_cast<unsigned char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < text.size()) {
            auto& next = reinterpret_cast<unsigned char&>(text[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) next = static_cast<unsigned char>(next - 0x20);
            ++i;
        }
    }
    return text;
}

}  // namespace

// With base 0.01 and coefficient 0.1, level 0 gives 0.01 x 1.1 = 0.011, and level 9 or more gives
// 0.01 x 2 = 0.02.
float Pickup::LabelScale(float base, float coefficient, int territoryLevel) {
    const int n = std::min(territoryLevel + 1, kLabelLevels);
    return base * (1 + coefficient * static_cast<float>(n));
}

void Pickup::OnEnable() {
    const Look look = Kind();
    if (_canvas) {
        // The level reads 0 before the territory was ever raised.
        const int level = Prefs::GetInt(FadingManager::kLevelKey, 0);
        _canvas->SetScale(LabelScale(baseCanvasScale, terrCoefCanvasScale, level) * kLabelUnitsPerScale);
    }
    StartSpin();
    if (!IsThrown()) {
        ShowHint(false);
        return;
    }
    const bool hintShown = Prefs::GetInt(look.hintKey) != 0;
    // Picks the lifetime once, here: a pickup enabled before the hint was shown keeps its long
    // life even after the hint appears.
    _lifeTween = After(hintShown ? static_cast<float>(_timerForHide) : kFirstLifetime, [this] { DestroySelf(); });
    _settleTween = After(kSettleSeconds, [this] { Settle(); });
    if (!hintShown) {
        _hintTween = After(kHintDelay, [this, key = look.hintKey] {
            // Of several pickups thrown together only the first shows it.
            if (Prefs::GetInt(key) != 0) return;
            ShowHint(true);
            // Saved per hint key, so later pickups of the kind skip the hint and live for
            // `_timerForHide` seconds.
            Prefs::SetInt(key, 1);
        });
    }
}

void Pickup::OnDisable() {
    for (Tween* tween : {&_spinTween, &_shrinkTween, &_fadeTween, &_fadeOutTween, &_riseTween}) tween->Kill();
}

void Pickup::StartSpin() {
    if (!_model) return;
    SceneObject& model = *_model;
    // The turn is applied on top of the starting rotation, so a tilted model keeps its tilt. 0 and
    // 360 degrees are the same pose, which hides the seam between loops.
    const Quat start = model.LocalRotation();
    _spinTween = Tweens::Value(model, 0, 360, kSpinSeconds,
                               [&model, start](float degrees) { model.SetLocalRotation(Yaw(degrees) * start); })
                     .SetEase(Ease::Linear)
                     .SetLoops(kForever);
}

void Pickup::ShowHint(bool upperCase) {
    if (!_hint) return;
    const std::string& text = Localization::Get(kTapToCollectKey);
    _hint->Show(upperCase ? UpperCased(text) : text);
}

void Pickup::DestroySelf() {
    _spinTween.Kill();
    if (_counter) _counter->Object().SetActive(false);
    Object().Destroy();
}

// The collider doubles as the mark of a pickup still to be taken; without one, this default
// refuses the tap.
bool Pickup::CanCollect() const { return _collider && _collider->IsEnabled(); }

bool Pickup::Collect() {
    if (!CanCollect()) return false;
    HideHint();
    _collected = true;
    Credit();
    if (PlayHaptic::instance) PlayHaptic::instance->PlayHapticPreset("LightImpact");
    // From here the default `CanCollect` answers false, so a second tap cannot credit again.
    _collider->SetEnabled(false);
    // With its collider off, the body would otherwise fall through the ground during the
    // collection.
    if (_rb && IsThrown()) _rb->SetGravity(false);
    if (_particles) _particles->Play();
    if (_model) _shrinkTween = Tweens::Scale(*_model, Vec3{0}, kShrinkSeconds);
    const Look look = Kind();
    if (AudioManager::instance) AudioManager::instance->Play(look.sound);
    AfterCredit();
    // The old lifetime must not cut the collection short; the same tween then holds the kind's own
    // delay until destruction.
    _lifeTween.Kill();
    _lifeTween = After(look.destroySeconds, [this] { DestroySelf(); });
    if (IsThrown()) PlayLabel();
    AfterLabel();
    return true;
}

void Pickup::PlayLabel() {
    if (!_counter) return;
    const Look look = Kind();
    if (_counterGroup) {
        Group& group = *_counterGroup;
        const auto read = [&group] { return group._alpha; };
        const auto write = [&group](float alpha) { group._alpha = alpha; };
        _fadeTween = Tweens::To(group.Object(), read, 1, kLabelFadeSeconds, write).SetEase(Ease::Linear);
        if (look.labelFadesOut) {
            // Both fades write the same alpha. The first ends at 0.4 seconds and this one starts
            // at 0.5, so they do not overlap.
            _fadeOutTween = Tweens::To(group.Object(), read, 0, kLabelFadeSeconds, write)
                                .SetEase(Ease::Linear)
                                .SetDelay(kLabelFadeOutDelay);
        }
    }
    // The world canvas of the label rises to a height in the world, whatever the pickup lies on.
    if (Canvas* canvas = _counter->Object().FindInParents<Canvas>()) {
        _riseTween = Tweens::MoveY(canvas->Object(), look.labelHeight, look.labelRiseSeconds)
                         .SetEase(look.labelOutExpo ? Ease::OutExpo : Ease::Linear);
    }
    _counter->SetText("+" + std::to_string(Value()));
}
