#pragma once

#include <string>

#include "platform/scene/Component.h"

class DayNightIndicator;
class TimerNightEvent;

enum class CurrentTypeOfTime { Day = 0, Night = 1 };

/// The game's calendar: once the tutorial is done it counts whole seconds through days and nights, announces and starts
/// the day's timed event, brings the night and its enemies, calls the daily plane and raises the day number at dawn.
class DayNightModel : public Component {
public:
    static constexpr const char* kDaysCounterKey = "DaysCounter";
    static constexpr const char* kCurrentTimeKey = "DayNightCurrentTime";
    /// The slider's length while the tutorial drives it, and the seconds of one tutorial step on it.
    static constexpr int kTutorialSliderMax = 1086;
    static constexpr int kTutorialSecondsPerStep = 21;
    static constexpr int kFirstEventStep = 21;
    /// Seconds of the countdown to the tutorial's first rescue.
    static constexpr float kFirstEventSeconds = 21;

    // Seconds. The construction values are placeholders that never announce an event; the map sets the real ones.
    int durationDaySeconds = 10;
    int durationNightSeconds = 8;
    int timeToCallEventByDay = 5;  // second of the day at which the timed event starts
    int timerBeforeEvent = 120;    // lead of the announce before that second
    int timerForPlane = 7;         // seconds before dawn at which the daily plane is called

    Ref<DayNightIndicator> indicator;
    Ref<TimerNightEvent> timerNight;

    /// Raised with each sound the clock plays: "event_start", "event_end", "airplane".
    Event<std::string> SoundRequested;
    /// Raised at nightfall and at dawn with the new phase, for the light of the world.
    Event<CurrentTypeOfTime> PhaseChanged;

    void PauseTime() { _timeWorks = false; }
    void PlayTime() { _timeWorks = true; }
    bool TimeWorks() const { return _timeWorks; }
    /// Jumps within the current phase: to 11 s before dawn at night, by day to 3 s before the next mark.
    void FinishCurrentDayTime();
    /// Raises the day number without touching the phase (cheats).
    void GoToNextDay();
    /// The tutorial's countdown to the first rescue; runs on frame time whether or not the clock ticks.
    void StartFirstEvent();
    /// The tutorial's first rescue was lost: its countdown runs again from the start.
    void RestartFirstEvent();
    void AddTimeToSliderDuringTutor(int step);
    void BeforeTutorSlider();
    /// By day saves `time` as the time of day; at night does nothing.
    void SaveTime(int time);
    int LoadTime() const;

    int TimeForShowInUI() const { return _timeForShowInUI; }
    int CurrentMaxTimer() const { return _currentMaxTimer; }
    int LocalTimer() const { return _localTimer; }
    CurrentTypeOfTime Phase() const { return _currentTypeOfTime; }
    int DaysCounter() const { return _daysCounter; }
    bool EventCalled() const { return _eventCalled; }
    bool EventDefined() const { return _eventDefined; }
    float FirstTimer() const { return _firstTimer; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Tick();
    void DoAfterDay();
    void DoAfterNight();
    void RedrawSlider();
    void PlaySound(const std::string& name);
    void AnnounceNewDay();

    int _timeForShowInUI = 0;
    int _currentMaxTimer = 0;
    int _localTimer = 0;
    CurrentTypeOfTime _currentTypeOfTime = CurrentTypeOfTime::Day;
    int _daysCounter = 1;
    float _updateTimer = 0;
    bool _eventCalled = false;
    bool _eventDefined = false;
    bool _tutor21 = false;
    bool _timeWorks = true;
    float _firstTimer = kFirstEventSeconds;
};
