/*
 * Runs a site's cycle around two values: whether it is open, and the day it opens next. A day
 * check opens it, a tap closes it and hands the outing to the container, and StartEvent begins the
 * show and sets the next day. A routine ends the show after its duration, and FinishEventSetting
 * restores clock, screen and camera. Ten seconds later the sign returns and the day is checked
 * again.
 */
#include "events/ExplorerObjectModel.h"

#include "events/ExploredObjectView.h"
#include "events/ExploredSaving.h"
#include "events/Explorer.h"
#include "events/GameEventsByTimerModel.h"
#include "events/InteractiveEventsContainer.h"
#include "frame/ActionMessage.h"
#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DayNightModel.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr Vec3 kCameraNudge{4, 0, -2};  // metres the camera steps aside as the show begins
constexpr float kCameraNudgeSeconds = 0.5f;
constexpr float kViewResetSeconds = 10;

InstanceCollection* Registry() { return InstanceCollection::Instance.Get(); }

// Day 1 while no counter is saved.
int Today() { return Prefs::GetInt(DayNightModel::kDaysCounterKey, 1); }

void Analytics(const std::string& name, const std::string& result) {
    if (AllAnalytics* analytics = AllAnalytics::instance.Get()) analytics->NewDayEvent(name, result);
}

}  // namespace

void ExplorerObjectModel::OnStart() {
    // Must come before UpdateUiByModel, which saves _nextDay: the initial 0 would otherwise
    // overwrite the stored day and open the site at once.
    _nextDay = _saving ? _saving->LoadDay(_id, _firstDay) : _firstDay;
    UpdateUiByModel();
    if (EventManager* events = EventManager::Instance.Get()) {
        events->OnDayFinished.Remove(this, &ExplorerObjectModel::UpdateUiByModel);
        events->OnDayFinished.Add(this, &ExplorerObjectModel::UpdateUiByModel);
    }
}

void ExplorerObjectModel::OnDisable() {
    if (EventManager* events = EventManager::Instance.Get()) {
        events->OnDayFinished.Remove(this, &ExplorerObjectModel::UpdateUiByModel);
    }
    // Stops a camera move still under way when the site is disabled.
    _cameraNudge.Kill();
}

std::string ExplorerObjectModel::EventName() const {
    // A site without an explorer counts as Empty and gets an empty name.
    switch (_explorer ? _explorer->EventType : InteractiveEvent::Empty) {
        case InteractiveEvent::Cave: return "Cave";
        case InteractiveEvent::Party: return "Party";
        case InteractiveEvent::Excavations: return "Excavations";
        default: return "";
    }
}

void ExplorerObjectModel::SetTappable(bool tappable) {
    if (Collider* collider = _cliclableCollider.Get()) collider->SetEnabled(tappable);
}

void ExplorerObjectModel::SaveNextDay() {
    if (ExploredSaving* saving = _saving.Get()) saving->Save(_id, _nextDay);
}

void ExplorerObjectModel::UpdateUiByModel() {
    // An open site stays open however many days pass, and its banner isn't shown again.
    if (_accesableToExplore) return;
    // With _nextDay at 4, day 3 shows the counter, while day 4 or any later day opens the site.
    if (Today() < _nextDay) {
        SetTappable(false);
        if (_view) _view->UpdateCounter(_nextDay);
    } else {
        ShowActionMessage();
        if (_view) _view->UpdateCounter(_nextDay);
        _accesableToExplore = true;
        SetTappable(true);
        if (_view) _view->ReadyToOpen();
    }
    // Saved on every check of a closed site, so _firstDay is stored too once it has been used.
    SaveNextDay();
}

void ExplorerObjectModel::ShowActionMessage() {
    ActionMessage* banner = Registry() ? Registry()->ActionMessage().Get() : nullptr;
    if (!banner || !_explorer) return;
    switch (_explorer->EventType) {
        case InteractiveEvent::Cave: banner->ShowMessage(ActionType::CaveEnable); break;
        case InteractiveEvent::Party: banner->ShowMessage(ActionType::PartyEnable); break;
        case InteractiveEvent::Excavations: banner->ShowMessage(ActionType::ExcavationEnable); break;
        default: break;
    }
}

// All refusals come before the first change, so a refused tap leaves the site, the clock and the
// screen untouched.
void ExplorerObjectModel::InitEvent() {
    if (!_accesableToExplore || !_explorer) return;
    InstanceCollection* registry = Registry();
    // The world ignores the site while the screen is hidden for an event; a tap on its hint bubble does the same.
    CanvasUIScreens* screen = registry ? registry->CanvasUIScreens().Get() : nullptr;
    if (screen && screen->GetCanvasMode() == CanvasMode::HideMode) return;
    InteractiveEventsContainer* container = registry ? registry->InteractiveEventsContainer().Get() : nullptr;
    // An outing that nobody can join would never start its show nor fail: the tap is refused and the site stays open.
    if (!container || !container->CanStartInteractiveEvent(_startEventPoints, _assembleEventPoints)) return;

    // Closed before the outing is activated, so another tap fails the first check. Until
    // AddCounterToNextDay runs, _nextDay still isn't later than today, and a call of
    // UpdateUiByModel would open the site again.
    _accesableToExplore = false;
    if (_view) _view->StartRaidView();
    SetTappable(false);
    container->ActivateInteractiveEvent(_explorer->EventType, *this, _startEventPoints, _assembleEventPoints);
    // The registry needs no further check: the container came from it.
    if (DayNightModel* clock = registry->DayNightModel().Get()) clock->PauseTime();
    if (CanvasUIScreens* screens = registry->CanvasUIScreens().Get()) {
        screens->TurnExplorerEventMode();
        screens->ShowIconBlockControl();
    }
    if (CameraController* cameras = registry->CameraController().Get()) cameras->TurnOnFollowCamera(true);
    // The show's end gives the speed back through Explorer::EndShow, not through
    // FinishEventSetting.
    if (GameEventsByTimerModel* events = registry->GameEvents().Get()) events->DisableSpeedForEvent();
    Analytics(EventName(), "tap");
    if (AudioManager* audio = AudioManager::instance.Get()) audio->Play("start_daily_event");
}

void ExplorerObjectModel::StartEvent() {
    // The show and FinishAfter each time the same duration on their own, so both must be started
    // here together.
    if (_explorer) _explorer->StartCurrentEvent(_durationEvent);
    InstanceCollection* registry = Registry();
    if (CameraController* cameras = registry ? registry->CameraController().Get() : nullptr) {
        cameras->TurnOnNormalCamera();
        if (VirtualCamera* normal = cameras->normalCamera.Get()) {
            SceneObject& rig = normal->Object();
            // An earlier nudge stops before the position is read, so the new move starts from
            // where the camera really stands.
            _cameraNudge.Kill();
            _cameraNudge = Tweens::Move(rig, rig.Position() + kCameraNudge, kCameraNudgeSeconds);
        }
    }
    if (CanvasUIScreens* screens = registry ? registry->CanvasUIScreens().Get() : nullptr) {
        screens->HideIconBlockControl();
    }
    // The period counts from the show's start and is saved at once, so quitting in the middle of
    // the show doesn't reopen the site.
    AddCounterToNextDay();
    StartRoutine(FinishAfter());
    Analytics(EventName(), "start");
}

void ExplorerObjectModel::AddCounterToNextDay() {
    // A show on day 5 with a period of 2 reopens the site on day 7.
    _nextDay = Today() + _periodDay;
    SaveNextDay();
}

Routine ExplorerObjectModel::FinishAfter() {
    co_await Seconds{static_cast<float>(_durationEvent)};
    // Listeners hear of the end while the clock is still paused and the event screen is still up.
    OnEventFinished.Raise();
    FinishEventSetting("done");
}

// Undoes what InitEvent set up for the clock, the screen and the camera; the result goes to
// analytics only.
void ExplorerObjectModel::FinishEventSetting(const std::string& result) {
    InstanceCollection* registry = Registry();
    if (DayNightModel* clock = registry ? registry->DayNightModel().Get() : nullptr) clock->PlayTime();
    if (CanvasUIScreens* screens = registry ? registry->CanvasUIScreens().Get() : nullptr) screens->TurnOnNormalMode();
    if (CameraController* cameras = registry ? registry->CameraController().Get() : nullptr) {
        cameras->TurnOnNormalCamera();
    }
    Analytics(EventName(), result);
    StartRoutine(ResetViewLater());
}

Routine ExplorerObjectModel::ResetViewLater() {
    co_await Seconds{kViewResetSeconds};
    // Comes before the day check: in the reverse order it would hide the tap hint of a site that
    // the check has just opened.
    if (_view) _view->FinishRaidView();
    UpdateUiByModel();
}
