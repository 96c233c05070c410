/*
 * Runs the night countdown from outside calls: StartTimer sets the length and fills the slider,
 * UpdateNightTimer redraws the text and slides the bar, and StopTimer ends it. The slider holds a
 * fraction of the night, and _maxTimer converts between that fraction and seconds.
 */
#include "frame/TimerNightEvent.h"

#include <algorithm>

#include "combat/EnemyContainer.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Format.h"
#include "platform/text/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
/// The zone collapses over this many seconds at nightfall.
constexpr float kCollapseSeconds = 1;
}  // namespace

void TimerNightEvent::WriteText(int secondsLeft) {
    if (!textTimer) return;
    textTimer->SetText(Format("{0} {1}", Localization::Get("Events/event_darknighteds"),
                              _time.CompileTimerStringShort(static_cast<float>(secondsLeft))));
}

float TimerNightEvent::SliderSeconds() const { return slider ? slider->Value() * static_cast<float>(_maxTimer) : 0; }

void TimerNightEvent::StartTimer(int maxTimer) {
    // At least 1, because UpdateNightTimer divides by it.
    _maxTimer = std::max(maxTimer, 1);
    Object().SetActive(true);
    WriteText(maxTimer);
    // A tween left from an earlier night would overwrite the full slider set next.
    _sliderTween.Kill();
    if (slider) slider->SetValue(1);
    if (fadingCrystal) fadingCrystal->ZeroDistance(kCollapseSeconds);
}

void TimerNightEvent::UpdateNightTimer(int localTimer) {
    const int remaining = _maxTimer - localTimer;
    WriteText(remaining);
    _sliderTween.Kill();
    if (slider) {
        Slider& bar = *slider;
        const float max = static_cast<float>(_maxTimer);
        // Glides over one second from the seconds now shown to those remaining. With a maximum of
        // 60 and a full bar, localTimer 1 moves the value from 60 to 59, written as 59/60.
        _sliderTween =
            Tweens::Value(bar, bar.Value() * max, static_cast<float>(remaining), 1, [&bar, max](float value) {
                bar.SetValue(value / max);
            }).SetEase(Ease::Linear);
    }
    if (remaining <= 0) StopTimer();
}

void TimerNightEvent::StopTimer() {
    if (InstanceCollection* registry = InstanceCollection::Instance) {
        if (EnemyContainer* enemies = registry->EnemyContainer()) enemies->DeActivateEventSpawnGroup();
    }
    // Hiding the object also leads to OnDisable, which kills the slider tween.
    Object().SetActive(false);
    if (fadingCrystal) fadingCrystal->BackDistance();
}
