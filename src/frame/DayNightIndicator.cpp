/*
 * Draws the clock from the values DayNightModel hands it. The slider holds a fraction of
 * _maxValue, while callers and the tween work in seconds.
 */
#include "frame/DayNightIndicator.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void DayNightIndicator::OnStart() { Localization::LanguageChanged().Add(this, &DayNightIndicator::UpdateDayText); }

void DayNightIndicator::SetUiTimer(int maxValue, int dayNumber, CurrentTypeOfTime phase) {
    if (iconMoon) iconMoon->SetActive(phase == CurrentTypeOfTime::Night);
    // At least 1, because MoveSlider divides by it.
    _maxValue = std::max(maxValue, 1);
    MoveSlider(0);
    // At night the text keeps the day already shown.
    if (phase == CurrentTypeOfTime::Day) WriteDay(dayNumber);
}

void DayNightIndicator::UpdateTimer(int time, CurrentTypeOfTime phase) {
    if (phase == CurrentTypeOfTime::Night) return;
    MoveSlider(static_cast<float>(time));
}

void DayNightIndicator::UpdateDayText() { WriteDay(Prefs::GetInt(DayNightModel::kDaysCounterKey, 1)); }

float DayNightIndicator::SliderSeconds() const { return slider ? slider->Value() * static_cast<float>(_maxValue) : 0; }

void DayNightIndicator::MoveSlider(float seconds) {
    // Ends the previous move first, so two tweens never drive the slider at once.
    _tween.Kill();
    if (!slider) return;
    Slider& bar = *slider;
    const float max = static_cast<float>(_maxValue);
    // With a length of 300 and the slider at 0.5, a move to 151 runs from 150 to 151 and ends at
    // 151 / 300.
    _tween = Tweens::Value(bar, bar.Value() * max, seconds, 1, [&bar, max](float value) {
                 bar.SetValue(value / max);
             }).SetEase(Ease::Linear);
}

void DayNightIndicator::WriteDay(int dayNumber) {
    if (dayNum) dayNum->SetText(Format("{0} {1}", Localization::Get("Main/word_day"), dayNumber));
}
