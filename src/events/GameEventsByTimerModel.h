#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class BossesContainer;
class CanvasUIScreens;
class JusTimer;
class SavingCharactersContainer;

/// The timed event kinds.
enum class EventList : int { Boss = 0, Rescue = 1, Raid = 2, None = 3 };

/// One chosen event; a new record for each choice, never changed.
class EventInrormaition {
public:
    explicit EventInrormaition(EventList currentEvent) : CurrentEvent(currentEvent) {}
    const EventList CurrentEvent;
};

/// Chooses the day's event: a pending rescue first, a surviving boss every day until it dies, else raid and boss in
/// turn, or either with one chance in two.
class EventsAccessable : public Component {
public:
    static constexpr const char* CanSaveChar = "CAN_SAVE_CHARACTER_";
    static constexpr const char* CharacterSavedId = "IsCharacterSavedId_";
    static constexpr int kRescueSlots = 3;

    std::shared_ptr<EventInrormaition> CallRandomEvent();
    std::optional<EventList> PreviousEvent() const { return _prevEvent; }

protected:
    void OnStart() override;

private:
    std::optional<EventList> _currentEvent;
    std::optional<EventList> _prevEvent;
};

/// The timed-event scheduler. The day-night clock calls it at fixed seconds: it chooses the next event, announces it
/// with a countdown, starts it at the event second in the event's screen and camera mode, holds the speed boost back
/// while the event runs, and reports it.
class GameEventsByTimerModel : public Component {
public:
    // Set by the scene.
    Ref<EventsAccessable> _eventsAccessable;
    Ref<::CanvasUIScreens> _canvasUIScreens;
    Ref<::SavingCharactersContainer> _savingCharactersContainer;
    Ref<JusTimer> _jusTimerX2;              // the double-speed countdown
    Ref<JusTimer> _jusTimerTurbo;           // the turbo's countdown
    Ref<BossesContainer> _bossesContainer;  // hides a boss that found nobody to fight
    /// Seconds left before the event.
    Event<int> ValueChanged;
    /// The localised title of the next event.
    Event<std::string> TimeToShowTimer;

    /// Raises `ValueChanged` with the seconds rounded to the nearest (halves to even).
    void ChangeTimerView(float secondsLeft);
    /// Chooses the next event.
    void DefineNextEvent();
    /// Raises the chosen event's title; nothing while none is chosen.
    void EventShowTimer();
    /// Starts the chosen event.
    void RunTimerForEvent();
    /// A raid, a boss fight or a rescue is on: the clock skips a timed event that falls due meanwhile, for that day.
    bool AnEventRuns() const;
    /// Makes the next event the tutorial's first rescue.
    void InitFirstEvent();
    /// Starts the tutorial's scripted rescue.
    void SetFirstEvent();

    /// Holds the characters' speed boost back for an event.
    void DisableSpeedForEvent();
    /// Gives the boost back at an event's end: the factor of the boost whose countdown still runs.
    void EnableSpeedAfter();

    const EventInrormaition* CurrentEvent() const { return _currentEvent.get(); }
    int BossTries() const { return _bossTries; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void AnalyticsBoss(int level);
    /// An event that sent nobody has nobody to end it: the screen, camera and speed come back at once.
    void EndEventWithoutParticipants();

    std::shared_ptr<EventInrormaition> _currentEvent;
    int _bossTries = 0;
};

class Text;

/// The countdown to the next event, outside the HUD root that events hide: the title and mm:ss, shown only in the last
/// two minutes.
class GameEventsByTimerView : public Component {
public:
    // Set by the scene.
    Ref<Text> _timer;
    Ref<GameEventsByTimerModel> _timerModel;

    void SetTimerEventTitle(std::string title);
    void UpdateTextValue(int seconds);
    /// Drops the title and the text and hides the label's parent.
    void DisableTimerUI();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The object shown and hidden with the countdown: the parent of the text.
    SceneObject* LabelParent() const;

    std::string _currentTitleForUITimer;
};
