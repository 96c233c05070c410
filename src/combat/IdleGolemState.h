#pragma once

#include "characters/BaseState.h"
#include "platform/timing/Tween.h"

class GolemAnimator;
class GolemMover;

/// The golem's patrol: he walks his way points back and forth and, at a stop, waits a moment or turns to stone for
/// half a minute or more. Two stops in a row never both turn to stone.
class IdleGolemState : public BaseState {
public:
    /// `waitDelay` in seconds; `stoneChance` from 0 to 100: a stop turns to stone when a draw of 0-99 is above it.
    IdleGolemState(GolemMover& mover, GolemAnimator& animator, float waitDelay, float stoneChance);

    void Enter() override;
    void Exit() override;

private:
    void StartMove();
    void Reached();
    void Rise();

    GolemMover& _mover;
    GolemAnimator& _animator;
    float _waitDelay;
    float _stoneChance;
    bool _isFirstAfterStone = true;
    bool _isReached = true;
    Tween _waitBeforeMoveTween;
};
