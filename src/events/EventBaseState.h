#pragma once

#include "characters/BaseState.h"
#include "platform/core/Event.h"

class EventContainer;

/// The base of every event state (explorer events, rescues, raids, boss fights). Being one makes a state count as an
/// event state for the switcher's flags and the character's pause rule. Its event operations do nothing here.
class EventBaseState : public BaseState {
public:
    virtual void InitEvent(EventContainer* /*eventContainer*/, Vec3 /*targetPosition*/, Vec3 /*waitPoint*/,
                           bool /*startMove*/) {}
    virtual void InitEvent(Vec3 /*waitPoint*/, bool /*startMove*/) {}
    virtual void ExitFromEvent() {}
    virtual void MoveToAssemblePoint() {}

    EventContainer* Container = nullptr;
    Vec3 TargetPosition{};
    Vec3 WaitPosition{};
    Event<> OnEventComplete;
    Event<> OnWaitingPoint;
};
