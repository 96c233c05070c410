#pragma once

#include "frame/TimeWatcher.h"
#include "platform/scene/Component.h"

class FadingObject;
class Slider;
class Text;

/// The night HUD: a countdown text and slider through the night. While it runs the main zone is collapsed; when it
/// ends the night enemies are switched off and the zone returns.
class TimerNightEvent : public Component {
public:
    Ref<Text> textTimer;
    Ref<Slider> slider;
    Ref<FadingObject> fadingCrystal;

    /// Nightfall: shows the HUD with the full night and collapses the main zone within a second.
    void StartTimer(int maxTimer);
    /// Every night second, from the clock.
    void UpdateNightTimer(int localTimer);
    /// Dawn: the night enemies go, the HUD hides, the main zone grows back.
    void StopTimer();

    /// Seconds left shown by the slider.
    float SliderSeconds() const;

private:
    void OnDisable() override { _sliderTween.Kill(); }
    void WriteText(int secondsLeft);

    TimeWatcher _time;
    int _maxTimer = 1;
    Tween _sliderTween;
};
