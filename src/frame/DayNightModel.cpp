#include "frame/DayNightModel.h"

#include "combat/EnemyContainer.h"
#include "events/DailyPlane.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DayNightIndicator.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/TimerNightEvent.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "services/TutorList.h"

namespace {

// The scene's timed events, night enemies, plane and screens, through the registry; a scene may lack any of them.
GameEventsByTimerModel* Events() {
    return InstanceCollection::Instance ? InstanceCollection::Instance->GameEvents().Get() : nullptr;
}

bool TutorialDone() { return Prefs::GetInt(TutorList::kTutorialDoneKey) != 0; }

/// The late announce holds back this many seconds before the event second.
constexpr int kLateAnnounceMargin = 20;
/// What the skip leaves of a night, and of a day before its next mark.
constexpr int kNightLeftAfterSkip = 11;
constexpr int kDayLeftAfterSkip = 3;
/// The plane's engine is heard this many seconds before it is called.
constexpr int kAirplaneSoundLead = 5;

}  // namespace

void DayNightModel::OnStart() {
    _timeForShowInUI = timeToCallEventByDay - timerBeforeEvent;
    if (TutorialDone()) {
        if (!Prefs::HasKey(kDaysCounterKey)) Prefs::SetInt(kDaysCounterKey, 1);
        _daysCounter = Prefs::GetInt(kDaysCounterKey, 1);
        _currentMaxTimer = durationDaySeconds;
        if (indicator) indicator->SetUiTimer(durationDaySeconds, _daysCounter, _currentTypeOfTime);
        _localTimer = Prefs::GetInt(kCurrentTimeKey, 0);
    } else {
        _currentMaxTimer = kTutorialSliderMax;
        if (indicator) indicator->SetUiTimer(kTutorialSliderMax, 1, CurrentTypeOfTime::Day);
    }
}

void DayNightModel::OnUpdate() {
    if (_tutor21 && !_eventCalled) StartFirstEvent();
    if (!TutorialDone() || !_timeWorks) return;
    _updateTimer += Time::Delta();
    if (_updateTimer < 1.0f) return;
    // At most one second a frame: the rest of a long frame is dropped.
    _updateTimer = 0;
    ++_localTimer;
    Tick();
}

void DayNightModel::Tick() {
    const bool day = _currentTypeOfTime == CurrentTypeOfTime::Day;
    const bool tutorialPastFirstEvent = Prefs::GetInt(TutorList::kCurrentStepKey) > kFirstEventStep && !TutorialDone();
    GameEventsByTimerModel* events = Events();
    if (events && (Prefs::GetInt(kDaysCounterKey) >= 2 || tutorialPastFirstEvent)) {
        events->ChangeTimerView(static_cast<float>(timeToCallEventByDay - _localTimer));
    }
    if (indicator) indicator->UpdateTimer(_localTimer, _currentTypeOfTime);
    if (day) Prefs::SetInt(kCurrentTimeKey, _localTimer);

    // The second condition has no phase test: a game resumed after the announce second still announces, and so may a
    // night longer than the announce second.
    const bool exactAnnounce = _localTimer == _timeForShowInUI && day;
    const bool lateAnnounce =
        _localTimer > _timeForShowInUI && _localTimer < timeToCallEventByDay - kLateAnnounceMargin && !_eventDefined;
    if (exactAnnounce || lateAnnounce) {
        if (events) {
            events->DefineNextEvent();
            events->EventShowTimer();
        }
        _eventDefined = true;
    }
    if (_localTimer >= timeToCallEventByDay && day && !_eventCalled && _eventDefined) {
        _eventCalled = true;
        _eventDefined = false;
        // Two events at once would fight over the characters and the screen: one still on takes the day's turn.
        if (!events || !events->AnEventRuns()) {
            if (events) events->RunTimerForEvent();
            PlaySound("event_start");
        }
    }
    if (!day) {
        if (_localTimer == _currentMaxTimer - timerForPlane - kAirplaneSoundLead) PlaySound("airplane");
        if (timerNight) timerNight->UpdateNightTimer(_localTimer);
        if (_localTimer == _currentMaxTimer - timerForPlane && InstanceCollection::Instance) {
            if (DailyPlane* plane = InstanceCollection::Instance->DailyPlane()) plane->Call();
        }
    }
    if (_localTimer >= _currentMaxTimer) {
        if (day) {
            DoAfterDay();
        } else {
            DoAfterNight();
        }
        _eventCalled = false;
        _localTimer = 0;
        RedrawSlider();
    }
}

void DayNightModel::DoAfterDay() {
    _currentTypeOfTime = CurrentTypeOfTime::Night;
    _currentMaxTimer = durationNightSeconds;
    InstanceCollection* registry = InstanceCollection::Instance;
    if (registry && registry->CanvasUIScreens()) registry->CanvasUIScreens()->TurnNightTimer();
    if (timerNight) timerNight->StartTimer(_currentMaxTimer);
    if (registry && registry->EnemyContainer()) registry->EnemyContainer()->ActivateEventSpawnGroup();
    PlaySound("event_start");
    PhaseChanged.Raise(_currentTypeOfTime);
}

void DayNightModel::DoAfterNight() {
    _currentMaxTimer = durationDaySeconds;
    _currentTypeOfTime = CurrentTypeOfTime::Day;
    ++_daysCounter;
    Prefs::SetInt(kDaysCounterKey, _daysCounter);
    // The new day starts at its second 0. Without this the last day second stays saved, and a restart early in the
    // new day would end that day at its first tick.
    Prefs::SetInt(kCurrentTimeKey, 0);
    if (AllAnalytics::instance) AllAnalytics::instance->NewDay(_daysCounter);
    AnnounceNewDay();
    PlaySound("event_end");
    PhaseChanged.Raise(_currentTypeOfTime);
}

void DayNightModel::PlaySound(const std::string& name) {
    if (AudioManager::instance) AudioManager::instance->Play(name);
    SoundRequested.Raise(name);
}

void DayNightModel::AnnounceNewDay() {
    if (EventManager::Instance) EventManager::Instance->DayFinished();
}

void DayNightModel::RedrawSlider() {
    if (indicator) indicator->SetUiTimer(_currentMaxTimer, _daysCounter, _currentTypeOfTime);
}

void DayNightModel::FinishCurrentDayTime() {
    if (_currentTypeOfTime == CurrentTypeOfTime::Night) {
        _localTimer = _currentMaxTimer - kNightLeftAfterSkip;
    } else if (_localTimer < _timeForShowInUI) {
        _localTimer = _timeForShowInUI - kDayLeftAfterSkip;
    } else if (_localTimer < timeToCallEventByDay) {
        _localTimer = timeToCallEventByDay - kDayLeftAfterSkip;
    } else {
        _localTimer = _currentMaxTimer - kDayLeftAfterSkip;
    }
}

void DayNightModel::GoToNextDay() {
    ++_daysCounter;
    Prefs::SetInt(kDaysCounterKey, _daysCounter);
    AnnounceNewDay();
    RedrawSlider();
}

void DayNightModel::StartFirstEvent() {
    if (Prefs::GetInt(TutorList::kCurrentStepKey) > kFirstEventStep) return;
    GameEventsByTimerModel* events = Events();
    if (!_tutor21) {
        if (events) {
            events->InitFirstEvent();
            events->EventShowTimer();
        }
        _tutor21 = true;
    }
    _firstTimer -= Time::Delta();
    if (events) events->ChangeTimerView(_firstTimer);
    if (_firstTimer <= 0) {
        if (events) events->SetFirstEvent();
        PlaySound("event_start");
        _eventCalled = true;
        _tutor21 = false;
    }
}

void DayNightModel::RestartFirstEvent() {
    _firstTimer = kFirstEventSeconds;
    _eventCalled = false;
    _tutor21 = false;
    StartFirstEvent();
}

void DayNightModel::AddTimeToSliderDuringTutor(int step) {
    _localTimer = step * kTutorialSecondsPerStep;
    if (indicator) indicator->UpdateTimer(_localTimer, _currentTypeOfTime);
}

void DayNightModel::BeforeTutorSlider() {
    _currentMaxTimer = kTutorialSliderMax;
    if (!TutorialDone() && indicator) indicator->SetUiTimer(kTutorialSliderMax, 1, CurrentTypeOfTime::Day);
}

void DayNightModel::SaveTime(int time) {
    if (_currentTypeOfTime == CurrentTypeOfTime::Day) Prefs::SetInt(kCurrentTimeKey, time);
}

int DayNightModel::LoadTime() const { return Prefs::GetInt(kCurrentTimeKey, 0); }
