#pragma once

#include "characters/BaseState.h"

class LumberAnimator;
class LumberMover;
class Lumberjack;
class Point;

/// The lumberjack at rest: he walks to his idle point and sits down there.
class IdleLumberState : public BaseState {
public:
    IdleLumberState(Lumberjack& lumberjack, LumberAnimator& animator, LumberMover& mover, Point& idlePoint);

    void Enter() override;
    void Exit() override;

private:
    void Arrived();

    Lumberjack& _lumberjack;
    LumberAnimator& _animator;
    LumberMover& _mover;
    Ref<Point> _idlePoint;
};
