#pragma once

#include "frame/TimeWatcher.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Text;

/// A boost's countdown, on game time. A run lasts the current length; each finished run makes the next one longer by
/// `_addByUsing`, up to `_limitTime`. The length is never saved: each scene starts again from the base length, or
/// from the free length while the boost's first use is still to come.
class JusTimer : public Component {
public:
    // Set by the scene; seconds.
    float _freeTimer = 60;       // a free first use
    float _baseTimer = 120;      // the length at a scene's start
    float _addByUsing = 60;      // growth after each finished run
    float _limitTime = 480;      // the longest run
    Ref<Text> _txtActiveTimer;   // the running countdown, "mm:ss"
    Ref<Text> _txtPreviewTimer;  // the length of the next run, in minutes

    /// A run starts.
    Event<> IsTimerStarted;
    /// A run ends, by running out or by `FinishTimer`.
    Event<> IsTimerFinished;
    /// The length has grown to the given seconds.
    Event<float> IsMaxTimeCalculate;
    /// The next run has the free length.
    bool IsFreeTimer = false;

    /// Enables the timer and runs for the current length.
    void StartTimer();
    /// Ends a run early; the length does not grow.
    void FinishTimer();
    /// The next run is one step longer, at most the limit; the preview shows it.
    void RecountMaxTime();
    /// The next run has the free length; the preview is left alone.
    void SetFreeTimer();
    /// The next run has the base length, and the preview shows it.
    void NormalInit();
    /// Writes the seconds into the running countdown.
    void UpdateTimer(float time);
    /// Rewrites the preview in the current language.
    void UpdateLangText();

    bool IsWorking() const { return _isWorking; }
    /// Seconds left in the running run.
    float TimeLeft() const { return _localTimer; }
    /// Seconds of the next run.
    float Length() const { return _maxTimer; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void WritePreview();

    float _localTimer = 0;
    float _maxTimer = 0;
    bool _isWorking = false;
    TimeWatcher _timeWatcher;
};
