#pragma once

#include "characters/BaseState.h"
#include "platform/core/Event.h"

class EventContainer;

/// The base of every event state (explorer events, rescues, raids, boss fights). Being one makes a state count as an
/// event state for the switcher's flags and the character's pause rule.
///
/// A state run by a container keeps one contract: its first `InitEvent` binds it to the container and walks to the
/// base wait point; it raises `OnWaitingPoint` there; `MoveToAssemblePoint` walks on; `ExitFromEvent` ends the event
/// for it; `Exit` lets go of every binding and forgets the container. Its event operations do nothing here.
class EventBaseState : public BaseState {
public:
    /// Joins a container's event (explorer, boss and rescue states).
    virtual void InitEvent(::EventContainer* /*eventContainer*/, Vec3 /*targetPosition*/, Vec3 /*waitPoint*/,
                           bool /*startMove*/) {}
    /// Goes to a point and waits there, without a container (raid guards).
    virtual void InitEvent(Vec3 /*waitPoint*/, bool /*startMove*/) {}
    /// The event is over for this participant.
    virtual void ExitFromEvent() {}
    /// Walks on from the base wait point.
    virtual void MoveToAssemblePoint() {}

    /// The container of the event the state serves; empty outside an event.
    ::EventContainer* EventContainer = nullptr;
    /// Where the `RunPoints` entry handed to this participant stands.
    Vec3 TargetPosition{};
    /// Where this participant's base wait point stands.
    Vec3 WaitPosition{};
    /// The state's own signal that its event is done.
    Event<> OnEventComplete;
    /// Raised when the character reaches its base wait point.
    Event<> OnWaitingPoint;
};
