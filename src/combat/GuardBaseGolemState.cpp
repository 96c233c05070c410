/*
 * Stores the wait point before any move, so that a later continue can send the golem there again.
 */
#include "combat/GuardBaseGolemState.h"

#include "combat/GolemMover.h"

void GuardBaseGolemState::InitEvent(Vec3 waitPoint, bool startMove) {
    WaitPosition = waitPoint;
    _mover.ResetPath(true);
    if (startMove) _mover.Move(WaitPosition, 0, true);
}

void GuardBaseGolemState::Continue(GolemMover& mover) { mover.Move(WaitPosition, 0, true); }
