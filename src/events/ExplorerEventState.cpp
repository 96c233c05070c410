/*
 * Drives a participant's walk as a state machine whose phase is _currentState. The character's
 * arrivals move it on through Reached and are reported to the container, whose events in turn send
 * the participants on to the next leg. A fight may interrupt any leg: Pause stops the walk but
 * keeps phase and points, and Continue resumes from them. Two flags keep a repeated leg from being
 * counted twice, and Dead makes the reports that a fallen participant still owes.
 */
#include "events/ExplorerEventState.h"

#include "characters/Character.h"
#include "characters/CharacterEmotions.h"
#include "characters/CharacterMover.h"
#include "economy/CollectableResource.h"
#include "events/ExplorerObjectModel.h"
#include "events/InteractiveEventsContainer.h"
#include "frame/EventManager.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kStartDelay = 0.3f;  // seconds between an order and the walk
constexpr Vec3 kFindLift{0, 3, 0};   // metres

}  // namespace

// Container events also reach a participant whose character is in another state, such as a fight;
// the methods that walk on such an event ask this first.
bool ExplorerEventState::IsCurrent() const { return _character.CurrentState() == this; }

Explorer* ExplorerEventState::SiteExplorer() const {
    ExplorerObjectModel* site = _eventsContainer ? _eventsContainer->Explorer() : nullptr;
    return site ? site->Explorer() : nullptr;
}

Vec3 ExplorerEventState::FindPosition() const { return _character.Position() + kFindLift; }

// Removes before adding, because Enter, InitEvent, Continue and RunToFinishPoint all call this in
// varying order. Bound twice, one arrival would run Reached twice.
void ExplorerEventState::BindArrival() {
    _character.OnReached.Remove(this, &ExplorerEventState::Reached);
    _character.OnReached.Add(this, &ExplorerEventState::Reached);
}

// Needs _eventsContainer to be set, as it is dereferenced unchecked. Every binding made here has
// its counterpart in Unbind, so a new one must be added to both.
void ExplorerEventState::Bind() {
    InteractiveEventsContainer& container = *_eventsContainer;
    container.OnEventComplete.Add(this, &EventBaseState::ExitFromEvent);
    container.OnReachedWaitPoint.Add(this, &EventBaseState::MoveToAssemblePoint);
    container.OnAllReachedEventWaitPoint.Add(this, &ExplorerEventState::RunToEventStartPoint);
    // This one runs the other way: the state's own event reports to the container.
    OnWaitingPoint.Add(&container, &::EventContainer::ReachedStartEventPoint);
    _character.OnDead.Add(this, &ExplorerEventState::Dead);
}

void ExplorerEventState::Unbind() {
    _character.OnReached.Remove(this, &ExplorerEventState::Reached);
    _character.OnDead.Remove(this, &ExplorerEventState::Dead);
    InteractiveEventsContainer* container = _eventsContainer;
    // The character's handlers are gone by now, even for a state that never joined a container.
    if (!container) return;
    container->OnEventComplete.Remove(this, &EventBaseState::ExitFromEvent);
    container->OnReachedWaitPoint.Remove(this, &EventBaseState::MoveToAssemblePoint);
    container->OnAllReachedEventWaitPoint.Remove(this, &ExplorerEventState::RunToEventStartPoint);
    OnWaitingPoint.Remove(container, &::EventContainer::ReachedStartEventPoint);
}

void ExplorerEventState::Enter() { BindArrival(); }

// Drops every binding and the pending find, so a state left behind no longer reacts to arrivals,
// deaths or the container.
void ExplorerEventState::Exit() {
    Unbind();
    _timerTween.Kill();
    EventContainer = nullptr;
    _walkingOff = false;
}

// Only the arrival handler goes. The container's events and OnDead stay bound, so a fighting
// participant still gets its assemble point and its death is still reported.
void ExplorerEventState::Pause() {
    _character.OnReached.Remove(this, &ExplorerEventState::Reached);
    _mover.ResetPath();
}

void ExplorerEventState::InitEvent(::EventContainer* eventContainer, Vec3 targetPosition, Vec3 waitPoint,
                                   bool startMove) {
    // Explorers join only the explorer sites' container.
    auto* container = dynamic_cast<InteractiveEventsContainer*>(eventContainer);
    // Any other container leaves the state exactly as it was.
    if (!container) return;
    // Unbind works on the container still held, so it has to run before the new one is stored.
    Unbind();  // joined again without an exit in between: bound once
    _eventsContainer = container;
    EventContainer = container;
    _currentState = EventState::RunToBaseWaitPoint;
    TargetPosition = targetPosition;
    // The point is taken once and kept, so a walk resumed after a fight leads to the same place.
    _startEventPoint = TakesOwnStartPoint() ? container->GetStartEventPoint() : nullptr;
    WaitPosition = waitPoint;
    _eventAssemblePoint = nullptr;
    _eventFinishPoint = nullptr;
    _countedAtWaitPoint = false;
    _countedAtAssemblePoint = false;
    _walkingOff = false;
    // Unbind has also removed the arrival handler, so it is bound anew here.
    BindArrival();
    Bind();
    // Without startMove the walk is only recorded; Continue then starts it from the phase and
    // WaitPosition.
    if (startMove) _mover.MoveToPoint(WaitPosition, kStartDelay, true);
}

// Without a point no walk begins and the character's present look-at point is returned. A point
// that has no look-at object is faced itself.
Vec3 ExplorerEventState::RunTo(Point* point) {
    if (!point) return _character.LookAtPoint();
    _mover.MoveToPoint(point->Object().Position(), kStartDelay, true);
    SceneObject* lookAt = point->LookAtPoint();
    const Vec3 face = lookAt ? lookAt->Position() : point->Object().Position();
    _character.SetLookAtTargetPosition(face, false);
    return face;
}

void ExplorerEventState::Schedule(Tween& timer, float seconds, std::function<void()> call) {
    // A new call replaces the one pending in the same timer, so at most one is outstanding for
    // each timer.
    timer.Kill();
    timer = Tweens::Delay(_character.Object(), seconds, std::move(call));
}

void ExplorerEventState::Reached() {
    InteractiveEventsContainer* container = _eventsContainer;
    if (!container) return;
    switch (_currentState) {
        case EventState::RunToBaseWaitPoint:
            // The phase moves on before the report, so whatever the container does in response
            // already finds the new one.
            _currentState = EventState::RunToEventWaitPoint;
            if (!_countedAtWaitPoint) {
                _countedAtWaitPoint = true;
                OnWaitingPoint.Raise();
            }
            break;
        case EventState::RunToEventWaitPoint:
            // Only the arrival at a taken assemble point counts; the walk to one begins with taking it.
            if (!_eventAssemblePoint) break;
            // Stays false through the show until Finish sets it back.
            _character.IsAlive = false;
            // RunToEventStartPoint ignores a participant in any other phase. Set after the report,
            // the phase could come too late for the last arrival if the report itself raises that
            // event.
            _currentState = EventState::RunToStartEventPoint;
            if (!_countedAtAssemblePoint) {
                _countedAtAssemblePoint = true;
                container->ReachedEventWaitPoint(false);
            }
            break;
        case EventState::RunToStartEventPoint:
            container->OnReachedEventPoint.Raise();
            AtStartPoint();
            break;
        case EventState::Excavate: AtDigPoint(); break;
        case EventState::RunToFinishEventPoint:
            // Finish clears the flag, so a further arrival in this phase doesn't cheer again.
            if (_walkingOff) Finish();
            break;
    }
}

void ExplorerEventState::Finish() {
    _walkingOff = false;
    _character.IsAlive = true;
    _character.PlayEmotion(EmotionType::CompleteEvent, false);
    _character.PlayEventFinishAnimation();
}

void ExplorerEventState::MoveToAssemblePoint() {
    if (!_eventsContainer) return;
    // Whoever walks on has been counted at the base wait point, also one still walking back to it after a fight.
    _countedAtWaitPoint = true;
    _currentState = EventState::RunToEventWaitPoint;
    _eventAssemblePoint = _eventsContainer->GetAssemblePoint();
    // One in a fight keeps its point and walks there when the fight ends.
    if (IsCurrent()) RunTo(_eventAssemblePoint);
}

Vec3 ExplorerEventState::RunToStartPoint() {
    if (TakesOwnStartPoint()) return RunTo(_startEventPoint);
    _mover.MoveToPoint(TargetPosition, kStartDelay, true);
    return TargetPosition;
}

// A participant that is fighting is skipped here, but its phase is kept, so Continue takes it to
// the start point later.
void ExplorerEventState::RunToEventStartPoint() {
    if (IsCurrent() && _currentState == EventState::RunToStartEventPoint) RunToStartPoint();
}

void ExplorerEventState::ExitFromEvent() {
    Leave();
    // The handler is off while the old path is reset and the new walk is ordered, so an arrival
    // raised in between can't pass for the one at the finish point. RunToFinishPoint binds it
    // again last.
    _character.OnReached.Remove(this, &ExplorerEventState::Reached);
    RunToFinishPoint();
}

void ExplorerEventState::RunToFinishPoint() {
    // Finish points come from the same assemble points as the walk in.
    _eventFinishPoint = _eventsContainer ? _eventsContainer->GetAssemblePoint() : nullptr;
    _currentState = EventState::RunToFinishEventPoint;
    _walkingOff = true;
    _mover.ResetPath();
    RunTo(_eventFinishPoint);
    BindArrival();
}

// Makes the reports still owed, so the others don't wait for the dead. A death on the way to the
// base wait point sends both, one on the way to the assemble point only the second, and a later
// one neither.
void ExplorerEventState::Dead() {
    InteractiveEventsContainer* container = _eventsContainer;
    if (!container) return;
    if (!_countedAtWaitPoint) {
        _countedAtWaitPoint = true;
        // The same call that OnWaitingPoint makes for a living arrival.
        container->ReachedStartEventPoint();
    }
    if (EventManager* events = EventManager::Instance.Get()) events->CharDiedDueRescueMission(_character.Object());
    container->ExitFromEvent();
    if (!_countedAtAssemblePoint) {
        _countedAtAssemblePoint = true;
        // True marks a death; Reached passes false.
        container->ReachedEventWaitPoint(true);
    }
}

// Sets the phase back, so the arrival goes through the first case of Reached again. One already
// counted there moves on without a second report.
Vec3 ExplorerEventState::WalkBackToWaitPoint() {
    _currentState = EventState::RunToBaseWaitPoint;
    _mover.MoveToPoint(WaitPosition, kStartDelay, true);
    _character.SetLookAtTargetPosition(WaitPosition, false);
    return WaitPosition;
}

Vec3 ExplorerEventState::Continue(CharacterMover& /*mover*/) {
    BindArrival();
    switch (_currentState) {
        case EventState::RunToBaseWaitPoint: return WalkBackToWaitPoint();
        case EventState::RunToEventWaitPoint:
            // No assemble point yet means the others are still awaited, so the character returns
            // to the base wait point.
            return _eventAssemblePoint ? RunTo(_eventAssemblePoint) : WalkBackToWaitPoint();
        case EventState::RunToStartEventPoint: return RunToStartPoint();
        case EventState::RunToFinishEventPoint:
            return _walkingOff ? RunTo(_eventFinishPoint) : _character.LookAtPoint();
        case EventState::Excavate: break;
    }
    return Vec3{};
}
