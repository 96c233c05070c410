#include "events/RescueState.h"

#include "characters/Character.h"
#include "characters/CharacterEmotions.h"
#include "characters/CharacterMover.h"
#include "events/EventContainer.h"
#include "frame/EventManager.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kStartDelay = 0.3f;  // seconds between an order and the walk

}  // namespace

RescueState::RescueState(Character& character, CharacterMover& mover, std::function<void()> lookAtTarget)
    : _character(character), _mover(mover), _lookAtTargetDelegate(std::move(lookAtTarget)) {}

void RescueState::SetSavingCharacter(SceneObject* savingCharacter) { _savingCharacter = savingCharacter; }

bool RescueState::IsCurrent() const { return _character.CurrentState() == this; }

void RescueState::ListenForArrival() {
    _character.OnReached.Remove(this, &RescueState::Reached);
    _character.OnReached.Add(this, &RescueState::Reached);
}

void RescueState::Enter() {
    _finishedWhilePaused = false;
    ListenForArrival();
}

void RescueState::Pause() { _character.OnReached.Remove(this, &RescueState::Reached); }

void RescueState::Exit() {
    _character.OnReached.Remove(this, &RescueState::Reached);
    Unbind();
    EventContainer = nullptr;
    if (EventManager* events = EventManager::Instance) events->CharDiedDueRescueMission(_character.Object());
}

void RescueState::Bind() {
    ::EventContainer& container = *EventContainer;
    container.OnEventComplete.Add(this, &EventBaseState::ExitFromEvent);
    container.OnReachedWaitPoint.Add(this, &EventBaseState::MoveToAssemblePoint);
    OnEventComplete.Add(&container, &::EventContainer::CompleteEvent);
    OnWaitingPoint.Add(&container, &::EventContainer::ReachedStartEventPoint);
    _character.OnDead.Add(this, &RescueState::Dead);
}

void RescueState::Unbind() {
    ::EventContainer* container = EventContainer;
    if (!container) return;
    container->OnEventComplete.Remove(this, &EventBaseState::ExitFromEvent);
    container->OnReachedWaitPoint.Remove(this, &EventBaseState::MoveToAssemblePoint);
    OnEventComplete.Remove(container, &::EventContainer::CompleteEvent);
    OnWaitingPoint.Remove(container, &::EventContainer::ReachedStartEventPoint);
    _character.OnDead.Remove(this, &RescueState::Dead);
}

void RescueState::InitEvent(::EventContainer* eventContainer, Vec3 targetPosition, Vec3 waitPoint, bool startMove) {
    Unbind();  // one that joins again without an exit in between is bound once
    EventContainer = eventContainer;
    TargetPosition = targetPosition;
    WaitPosition = waitPoint;
    if (eventContainer) Bind();
    _isReachStartPoint = false;
    _isEventComplete = false;
    _finishedWhilePaused = false;
    if (startMove) _mover.MoveToPoint(WaitPosition, kStartDelay, true);
}

void RescueState::MoveToAssemblePoint() {
    // One that fights just now goes on from its resume.
    if (!IsCurrent()) return;
    _mover.MoveToPoint(TargetPosition, kStartDelay, true);
    ListenForArrival();
}

void RescueState::Reached() {
    if (!_isReachStartPoint) {
        // Reported once: the flag goes up before the report, whose last arrival sends everybody on at once.
        _isReachStartPoint = true;
        _character.OnReached.Remove(this, &RescueState::Reached);
        OnWaitingPoint.Raise();
        return;
    }
    if (!_isEventComplete) {
        OnEventComplete.Raise();
        return;
    }
    ExitFromEvent();
}

Vec3 RescueState::Continue(CharacterMover& /*mover*/) {
    if (_finishedWhilePaused) {
        _finishedWhilePaused = false;
        _character.ContinuePreviousTask();
        return _character.LookAtPoint();
    }
    const Vec3 goal = _isReachStartPoint ? TargetPosition : WaitPosition;
    _mover.MoveToPoint(goal, kStartDelay, true);
    ListenForArrival();
    return TargetPosition;
}

void RescueState::ExitFromEvent() {
    _isEventComplete = true;
    if (!IsCurrent()) {
        // Fighting something else: the rescue is over for this character now, and the end of that fight takes it
        // back to its task rather than into this finished state.
        Unbind();
        EventContainer = nullptr;
        _finishedWhilePaused = _character.PreviousEventState() == this;
        return;
    }
    if (Distance(_character.Position(), TargetPosition) < kCelebrateDistance) Celebrate();
}

void RescueState::Celebrate() {
    _character.OnReached.Remove(this, &RescueState::Reached);
    if (SceneObject* captive = _savingCharacter.Get()) _character.SetLookAtTargetPosition(captive->Position(), false);
    if (_lookAtTargetDelegate) _lookAtTargetDelegate();
    _character.PlayEmotion(EmotionType::CompleteEvent, false);
    _character.PlayEventFinishAnimation();
}

void RescueState::Dead() {
    ::EventContainer* container = EventContainer;
    if (!container) return;
    // Counted once a leg: one lost before it gathered holds nobody up; one lost after the rescue was won loses nothing.
    if (!_isReachStartPoint) {
        _isReachStartPoint = true;
        container->ReachedStartEventPoint();
    }
    if (!_isEventComplete) container->RemoveEventCharacter();
}
