#pragma once

#include "events/EventBaseState.h"

class GolemMover;

/// The golem guarding the base during a raid: he runs to the base raid point, and back to it after each fight.
class GuardBaseGolemState : public EventBaseState {
public:
    explicit GuardBaseGolemState(GolemMover& mover) : _mover(mover) {}

    void Enter() override {}
    void Exit() override {}
    void InitEvent(Vec3 waitPoint, bool startMove) override;
    using EventBaseState::InitEvent;
    void Continue(GolemMover& mover) override;
    using EventBaseState::Continue;

private:
    GolemMover& _mover;
};
