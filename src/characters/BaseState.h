#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class CharacterMover;
class EnemyMover;
class GolemMover;
class LumberMover;

/// One state of an agent's behaviour. An agent makes one object of each of its state kinds and reuses it: the same
/// object is entered, left, paused and resumed again and again, so `Enter()` sets up every working field it needs.
///
/// `Enter()` and `Continue` take up the state's subscriptions and timers; `Exit()` and `Pause()` let them go. A state
/// listens to its agent's events as itself, so its handlers go with it.
class BaseState : public Tracked {
public:
    BaseState() = default;

    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Pause() {}

    // The resume after `Pause()`. An agent calls the one for its own kind of mover. A state that does not override it
    // is not resumed: the agent goes to its idle state instead, and the paused state's `Exit()` runs once more.

    /// Returns the world point the character faces once it has arrived; the default gives the zero point.
    virtual Vec3 Continue(CharacterMover& mover);
    virtual void Continue(EnemyMover& mover);
    virtual void Continue(GolemMover& mover);
    virtual void Continue(LumberMover& mover);
};
