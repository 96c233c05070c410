/*
 * Takes one character through a boss event by a handshake with the event's container. The
 * character's `OnReached` calls `Reached`, which advances `_currentState` and reports the arrival;
 * the container's events then call `MoveToAssemblePoint` or `MoveToStartEventPoint`, which start
 * the next walk and listen for `OnReached` again. `InitEvent` sets up these links, and `Exit`, or
 * an event that ends during another fight, takes them down. `Pause` and `Continue` leave the phase
 * as it is, so a walk resumes toward the same goal.
 */
#include "combat/RaidBossState.h"

#include "characters/Character.h"
#include "characters/CharacterEmotions.h"
#include "characters/CharacterMover.h"
#include "economy/CollectableResource.h"
#include "events/EventContainer.h"
#include "frame/EventManager.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kStartDelay = 0.3f;  // seconds between an order and the walk

}  // namespace

RaidBossState::RaidBossState(Character& character, CharacterMover& mover) : _character(character), _mover(mover) {}

// Removing before adding leaves one subscription however often the state is entered, so one
// arrival advances one phase.
void RaidBossState::Enter() {
    _finishedWhilePaused = false;
    _character.OnReached.Remove(this, &RaidBossState::Reached);
    _character.OnReached.Add(this, &RaidBossState::Reached);
}

void RaidBossState::Exit() {
    if (EventManager* events = EventManager::Instance) events->CharDiedDueRescueMission(_character.Object());
    _character.OnReached.Remove(this, &RaidBossState::Reached);
    // `Unbind` finds the container through `EventContainer`, so it has to run before the pointer
    // is cleared.
    Unbind();
    EventContainer = nullptr;
}

// Only arrivals are cut off. The container's events and `OnDead` stay bound, so the end of the
// event or a death still gets here during the other fight.
void RaidBossState::Pause() { _character.OnReached.Remove(this, &RaidBossState::Reached); }

// Needs a container, which `InitEvent` checks for. The links run both ways: the container's events
// call this state, while this state's events and the character's `OnDead` call the container. Each
// `Add` needs its `Remove` in `Unbind`, or an event already left would go on calling this state.
// The leading `::` names the class, which the member of the same name hides.
void RaidBossState::Bind() {
    ::EventContainer& container = *EventContainer;
    container.OnEventComplete.Add(this, &EventBaseState::ExitFromEvent);
    container.OnReachedWaitPoint.Add(this, &EventBaseState::MoveToAssemblePoint);
    container.OnAllReachedAssemblePointsStart.Add(this, &RaidBossState::MoveToStartEventPoint);
    OnEventComplete.Add(&container, &::EventContainer::CompleteEvent);
    OnWaitingPoint.Add(&container, &::EventContainer::ReachedStartEventPoint);
    _character.OnDead.Add(&container, &::EventContainer::RemoveEventCharacter);
    _character.OnDead.Add(this, &RaidBossState::Dead);
}

void RaidBossState::Unbind() {
    ::EventContainer* container = EventContainer;
    if (!container) return;
    container->OnEventComplete.Remove(this, &EventBaseState::ExitFromEvent);
    container->OnReachedWaitPoint.Remove(this, &EventBaseState::MoveToAssemblePoint);
    container->OnAllReachedAssemblePointsStart.Remove(this, &RaidBossState::MoveToStartEventPoint);
    OnEventComplete.Remove(container, &::EventContainer::CompleteEvent);
    OnWaitingPoint.Remove(container, &::EventContainer::ReachedStartEventPoint);
    _character.OnDead.Remove(container, &::EventContainer::RemoveEventCharacter);
    _character.OnDead.Remove(this, &RaidBossState::Dead);
}

void RaidBossState::InitEvent(::EventContainer* eventContainer, Vec3 targetPosition, Vec3 waitPoint, bool startMove) {
    Unbind();  // a state that joins again without an exit in between is bound once
    EventContainer = eventContainer;
    TargetPosition = targetPosition;
    WaitPosition = waitPoint;
    if (eventContainer) Bind();
    _currentState = EventState::RunToBaseWaitPoint;
    _isReachStartPoint = false;
    // Without `startMove` the goal is only stored; `Continue` can begin this walk later, since the
    // phase is already `RunToBaseWaitPoint`.
    if (startMove) _mover.MoveToPoint(WaitPosition, kStartDelay, true);
    _assemblePoint = eventContainer ? eventContainer->GetAssemblePoint() : nullptr;
}

Vec3 RaidBossState::RunTo(Point* point) {
    // Without a point no walk starts, and the character's present look-at point is the answer.
    if (!point) return _character.LookAtPoint();
    _mover.MoveToPoint(point->Object().Position(), kStartDelay, true);
    SceneObject* lookAt = point->LookAtPoint();
    const Vec3 face = lookAt ? lookAt->Position() : TargetPosition;
    _character.SetLookAtTargetPosition(face, false);
    return face;
}

// `Reached` dropped its subscription at the last stop, so it has to be put back here or the end of
// this walk would go unnoticed.
void RaidBossState::MoveToAssemblePoint() {
    RunTo(_assemblePoint);
    _character.OnReached.Remove(this, &RaidBossState::Reached);
    _character.OnReached.Add(this, &RaidBossState::Reached);
}

void RaidBossState::MoveToStartEventPoint() {
    RunTo(_eventStartPoint);
    _character.OnReached.Remove(this, &RaidBossState::Reached);
    _character.OnReached.Add(this, &RaidBossState::Reached);
}

void RaidBossState::Reached() {
    ::EventContainer* container = EventContainer;
    switch (_currentState) {
        case EventState::RunToBaseWaitPoint:
            // The subscription goes and the phase advances before the report. If the container
            // answers within `Raise` by calling `MoveToAssemblePoint`, that call subscribes again,
            // and a `Remove` after it would cut off the new walk.
            _character.OnReached.Remove(this, &RaidBossState::Reached);
            _currentState = EventState::RunToEventWaitPoint;
            OnWaitingPoint.Raise();
            _isReachStartPoint = true;
            break;
        case EventState::RunToEventWaitPoint:
            _character.OnReached.Remove(this, &RaidBossState::Reached);
            _currentState = EventState::RunToStartEventPoint;
            if (container) container->ReachedToEventAssemblePoint();
            break;
        case EventState::RunToStartEventPoint:
            _character.OnReached.Remove(this, &RaidBossState::Reached);
            _currentState = EventState::Fighting;
            break;
        case EventState::Fighting: break;
    }
}

// Starts the walk of the current phase again and returns the point to face; a character already
// fighting has no walk left and gets the zero vector.
Vec3 RaidBossState::Continue(CharacterMover& /*mover*/) {
    if (_finishedWhilePaused) {
        // The boss fell during this character's other fight: the event is over, so go back to the task from before.
        _finishedWhilePaused = false;
        _character.ContinuePreviousTask();
        return _character.LookAtPoint();
    }
    _character.OnReached.Remove(this, &RaidBossState::Reached);
    _character.OnReached.Add(this, &RaidBossState::Reached);
    switch (_currentState) {
        case EventState::RunToBaseWaitPoint:
            _mover.MoveToPoint(WaitPosition, kStartDelay, true);
            _character.SetLookAtTargetPosition(WaitPosition, false);
            return WaitPosition;
        case EventState::RunToEventWaitPoint: return RunTo(_assemblePoint);
        case EventState::RunToStartEventPoint: return RunTo(_eventStartPoint);
        case EventState::Fighting: break;
    }
    return Vec3{};
}

// Settles the arrivals still expected from this character. Death on the way to the base wait point
// reports both stops, death on the way to the assemble point only the second.
void RaidBossState::Dead() {
    ::EventContainer* container = EventContainer;
    if (container) {
        if (_currentState == EventState::RunToBaseWaitPoint) container->ReachedStartEventPoint();
        // Only a character that had not yet assembled holds the others up; one lost later was counted on arrival.
        if (_currentState == EventState::RunToBaseWaitPoint || _currentState == EventState::RunToEventWaitPoint) {
            container->ReachedToEventAssemblePoint();
        }
    }
    _character.ContinuePreviousTask();
    _character.GoHealing();
}

void RaidBossState::ExitFromEvent() {
    _character.OnReached.Remove(this, &RaidBossState::Reached);
    _character.ScaleDown();
    _character.PlayEmotion(EmotionType::CompleteEvent, false);
    if (_character.CurrentState() != this) {
        // Fighting something else: the event is over for this character now, and the end of that fight takes it back
        // to its task rather than into this finished state.
        Unbind();
        EventContainer = nullptr;
        // Set only if this is still the character's previous event state; `Continue` uses it up
        // once.
        _finishedWhilePaused = _character.PreviousEventState() == this;
        return;
    }
    _mover.ResetPath();
    _character.PlayEventFinishAnimation();
}
