/*
 * Walks a pet from waypoint to waypoint and stops it for its gem offer. `Reached` drives the loop:
 * on an arrival it sends the pet on or, with gems to collect, raises `OnSit`; a tap calls it again
 * to decide anew. The tutorial pet's first run swaps the `Reached` handlers for its own, from
 * `ActivateTutorial` through `DeactivateTutorial` to `EndTutorAdvice`, which puts them back. Which
 * handler is subscribed is thus the state the pet is in.
 */
#include "events/PetMoving.h"

#include "events/PetSpawnGems.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DayNightModel.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PopUp.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "services/DialogCraft.h"

namespace {

// These lookups give null while the registry or the wanted part is absent, so each caller tests
// the result.
InstanceCollection* Registry() { return InstanceCollection::Instance; }
DialogCraft* Advice() { return Registry() ? Registry()->DialogCraft().Get() : nullptr; }
CanvasUIScreens* Screens() { return Registry() ? Registry()->CanvasUIScreens().Get() : nullptr; }
CameraController* Cameras() { return Registry() ? Registry()->CameraController().Get() : nullptr; }
DayNightModel* Clock() { return Registry() ? Registry()->DayNightModel().Get() : nullptr; }

}  // namespace

std::string PetMoving::FirstSpawnKey(int petId) { return std::string{IsCurrentPetFistSpawn} + std::to_string(petId); }

void PetMoving::OnEnable() {
    if (PetSpawnGems* gems = _spawnGems) {
        gems->OnTapToCollect.Add(this, &PetMoving::Reached);
        gems->OnEnableToCollect.Add(this, &PetMoving::CollectFromGround);
    }
    if (NavAgent* agent = _agent) agent->OnArrived.Add(this, &PetMoving::Reached);
}

void PetMoving::OnDisable() {
    // A delay left pending would still send the pet off or open advice after it has been disabled.
    for (Tween* tween : {&_waitOnPointTween, &_waitBeforeGoToIdle, &_waitBeforeSitTween, &_showTutorPopUpTween,
                         &_waitBeforeDeactivateTutor}) {
        tween->Kill();
    }
    if (PetSpawnGems* gems = _spawnGems) {
        gems->OnTapToCollect.Remove(this, &PetMoving::Reached);
        gems->OnEnableToCollect.Remove(this, &PetMoving::CollectFromGround);
    }
    if (NavAgent* agent = _agent) agent->OnArrived.Remove(this, &PetMoving::Reached);
}

void PetMoving::OnStart() {
    // Kept because a halt sets the agent's speed to 0 and needs a value to go back to.
    _defaultSpeed = _speed;
    SetMaxSpeed(_speed);
    if (SceneObject* parent = _parentWayPoints) {
        for (const auto& child : parent->Children()) {
            if (PetWaytPoint* point = child->Find<PetWaytPoint>()) _listWayPoints.emplace_back(point);
        }
    }
    // The early return leaves `FirstWalk` unscheduled, so that no ordinary walk starts in the
    // middle of the tutorial.
    if (_id == kTutorialPet && Prefs::GetInt(IsFirstSpawn) == 0) {
        ActivateTutorial();
        return;
    }
    _waitBeforeGoToIdle = After(kFirstWalkDelay, [this] { FirstWalk(); });
}

void PetMoving::FirstWalk() {
    // The key carries the pet id, so each pet shows its advice on its own first walk only.
    if (Prefs::GetInt(FirstSpawnKey(_id)) == 0) {
        if (DialogCraft* advice = Advice()) advice->ShowPopUp(_adviceId, nullptr);
        Prefs::SetInt(FirstSpawnKey(_id), 1);
    }
    OnFastIdle.Raise();
    GoToRandomPoint(false);
}

void PetMoving::SetMaxSpeed(float speed) {
    if (NavAgent* agent = _agent) agent->_speed = speed;
}

void PetMoving::GoToRandomPoint(bool isTutor) {
    // Raised even when there are no waypoints, so a pet with nowhere to go stands still.
    OnStopMoving.Raise();
    const int count = static_cast<int>(_listWayPoints.size());
    if (count == 0) return;
    PetWaytPoint* current = _currentPoint;
    int index = 0;
    if (!current) {
        index = isTutor ? 0 : Random::IntExclusive(0, count);
    } else {
        // Any point but the one it stands at.
        int currentIndex = 0;
        while (currentIndex < count && _listWayPoints[currentIndex].Get() != current) ++currentIndex;
        // Draws from one fewer than the points and steps over the current one: with four points
        // and the pet at index 1, draws of 0, 1 and 2 become 0, 2 and 3.
        index = Random::IntExclusive(0, count - 1);
        if (index >= currentIndex) ++index;
        // With a single point a draw of 0 is stepped up to 1, past the end; this brings it back to
        // the only point.
        if (index >= count) index = 0;
    }
    _currentPoint = _listWayPoints[index];
    if (NavAgent* agent = _agent) agent->SetDestination(_currentPoint->Position());
    OnStartMove.Raise();
}

// The arrival handler comes off first and goes back on only if the pet walks on. Repeated calls
// therefore do not stack it up, and a sitting pet no longer answers arrivals.
void PetMoving::Reached() {
    NavAgent* agent = _agent;
    if (agent) agent->OnArrived.Remove(this, &PetMoving::Reached);
    PetSpawnGems* gems = _spawnGems;
    if (!gems || !gems->EnableToCollect()) {
        if (agent) agent->OnArrived.Add(this, &PetMoving::Reached);
        GoToRandomPoint(false);
        return;
    }
    OnSit.Raise();
}

void PetMoving::StopForSecond() {
    // Without this the timer of an earlier halt would cut a new one short.
    _waitOnPointTween.Kill();
    // The destination is kept, so after the halt the pet goes on to the same point.
    SetMaxSpeed(0);
    _waitOnPointTween = After(kHaltSeconds, [this] {
        OnStartMove.Raise();
        SetMaxSpeed(_defaultSpeed);
    });
}

void PetMoving::CollectFromGround() {
    StopForSecond();
    OnCollecting.Raise();
    // This flag is shared by all pets: until the tutorial's tap has set it, a pet only halts and
    // collects here.
    if (Prefs::GetInt(IsFirstSpawn) != 1) return;
    // With its own position as the destination, the pet does not set off again when the halt ends.
    if (NavAgent* agent = _agent) agent->SetDestination(Position());
    SitSoon();
}

void PetMoving::SitSoon() {
    _waitBeforeSitTween.Kill();
    _waitBeforeSitTween = After(kSitDelay, [this] { OnSit.Raise(); });
}

void PetMoving::ActivateTutorial() {
    if (CameraController* cameras = Cameras()) cameras->FollowPet(*this);
    if (DayNightModel* clock = Clock()) clock->PauseTime();
    if (PetSpawnGems* gems = _spawnGems) {
        // For the length of the tutorial a tap ends it instead of deciding the next walk.
        gems->OnTapToCollect.Remove(this, &PetMoving::Reached);
        gems->OnTapToCollect.Add(this, &PetMoving::DeactivateTutorial);
    }
    if (NavAgent* agent = _agent) {
        agent->OnArrived.Remove(this, &PetMoving::Reached);
        agent->OnArrived.Add(this, &PetMoving::ReachedFirstTutorPoint);
    }
    _showTutorPopUpTween = After(kTutorAdviceDelay, [this] { ShowTutorAdvice(); });
}

void PetMoving::ShowTutorAdvice() {
    if (DialogCraft* advice = Advice()) {
        advice->ShowPopUp(kTutorialAdvice, nullptr);
        // Stays subscribed until `DeactivateTutorial` removes it.
        if (CanvasUIScreens* screens = Screens()) advice->DialogClosed.Add(screens, &CanvasUIScreens::DisableNormalUI);
    }
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 0);
    // The walk starts only after the advice, and with no current point yet it leads to the first
    // waypoint.
    GoToRandomPoint(true);
}

void PetMoving::ReachedFirstTutorPoint() {
    if (PopUp* tip = _toolTip) tip->Show(Localization::Get("Main/tooltip_tapToPet"));
    // Only the first arrival counts for the tutorial.
    if (NavAgent* agent = _agent) agent->OnArrived.Remove(this, &PetMoving::ReachedFirstTutorPoint);
    if (PetSpawnGems* gems = _spawnGems) gems->TimerStart(0);
    SitSoon();
}

void PetMoving::DeactivateTutorial() {
    if (DialogCraft* advice = Advice()) {
        // Must be gone before `EndTutorAdvice` opens the next advice, whose closing would
        // otherwise disable the normal UI again.
        if (CanvasUIScreens* screens = Screens())
            advice->DialogClosed.Remove(screens, &CanvasUIScreens::DisableNormalUI);
    }
    if (CameraController* cameras = Cameras()) cameras->UnFollow();
    if (PopUp* tip = _toolTip) tip->HideOnAddHintObject();
    if (CanvasUIScreens* screens = Screens()) screens->TurnOnNormalMode();
    if (DayNightModel* clock = Clock()) clock->PlayTime();
    // The first flag keeps `OnStart` from running the tutorial again, the second keeps `FirstWalk`
    // from repeating the advice that `EndTutorAdvice` shows.
    Prefs::SetInt(IsFirstSpawn, 1);
    Prefs::SetInt(FirstSpawnKey(_id), 1);
    _waitBeforeDeactivateTutor = After(kTutorAdviceDelay, [this] { EndTutorAdvice(); });
}

void PetMoving::EndTutorAdvice() {
    if (DialogCraft* advice = Advice()) advice->ShowPopUp(_adviceId, nullptr);
    if (PetSpawnGems* gems = _spawnGems) {
        gems->OnTapToCollect.Remove(this, &PetMoving::DeactivateTutorial);
        gems->OnTapToCollect.Add(this, &PetMoving::Reached);
    }
    if (NavAgent* agent = _agent) {
        // Still subscribed if the tap came before the pet reached its first point.
        agent->OnArrived.Remove(this, &PetMoving::ReachedFirstTutorPoint);
        agent->OnArrived.Add(this, &PetMoving::Reached);
    }
    _waitBeforeGoToIdle.Kill();
    // The advice holds game time; the walk waits real time.
    _waitBeforeGoToIdle = Tweens::Delay(Object(), kWalkAfterTutor, [this] { GoToRandomPoint(false); }).InRealTime();
}
