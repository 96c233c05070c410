#pragma once

#include "platform/scene/Component.h"

/// The timed-event scheduler: chooses, announces and starts the raids, boss fights and rescues of the day.
class GameEventsByTimerModel : public Component {
public:
    /// Shows the seconds left before the event; shown only while they lie in 1..120.
    void ChangeTimerView(float secondsLeft);
    /// Chooses the next event.
    void DefineNextEvent();
    /// Shows the chosen event's title.
    void EventShowTimer();
    /// Starts the chosen event.
    void RunTimerForEvent();
    /// Makes the next event the tutorial's first rescue.
    void InitFirstEvent();
    /// Starts the tutorial's scripted rescue.
    void SetFirstEvent();
    // Gives the characters their speed back after a boss fight; comes with the timed events.
    void EnableSpeedAfter() {}
};
