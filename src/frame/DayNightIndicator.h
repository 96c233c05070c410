#pragma once

#include "frame/DayNightModel.h"
#include "platform/scene/Component.h"

class Slider;
class Text;

/// The day slider, the moon icon and the day-number text of the clock.
class DayNightIndicator : public Component {
public:
    Ref<Text> dayNum;
    Ref<Slider> slider;
    Ref<SceneObject> iconMoon;

    /// Redraws for a new phase: the slider runs back to 0 over a second against `maxValue`.
    void SetUiTimer(int maxValue, int dayNumber, CurrentTypeOfTime phase);
    /// Moves the slider to `time` over a second; at night it rests.
    void UpdateTimer(int time, CurrentTypeOfTime phase);
    /// The day text from the saved day number.
    void UpdateDayText();

    /// The slider's length, and its position in seconds.
    int MaxValue() const { return _maxValue; }
    float SliderSeconds() const;

private:
    void OnStart() override;
    void OnDisable() override { _tween.Kill(); }
    void MoveSlider(float seconds);
    void WriteDay(int dayNumber);

    int _maxValue = 1;
    Tween _tween;
};
