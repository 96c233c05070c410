/*
 * Sends the lumberjack walking to his idle point and seats him when he arrives. The arrival comes
 * through his reached event, which this state hears from entry until the first arrival or its
 * exit.
 */
#include "economy/IdleLumberState.h"

#include "economy/CollectableResource.h"
#include "economy/LumberAnimator.h"
#include "economy/LumberMover.h"
#include "economy/Lumberjack.h"

IdleLumberState::IdleLumberState(Lumberjack& lumberjack, LumberAnimator& animator, LumberMover& mover, Point& idlePoint)
    : _lumberjack(lumberjack), _animator(animator), _mover(mover), _idlePoint(idlePoint) {}

void IdleLumberState::Enter() {
    Point& point = *_idlePoint;
    // Stored without turning him yet: his own arrival handler turns him to it, so it must be set
    // before he gets there.
    if (SceneObject* look = point.LookAtPoint()) _lumberjack.SetLookAtTargetPosition(look->Position(), false);
    _mover.MoveToPoint(point.Position(), 0, false);
    _lumberjack.OnReached.Add(this, &IdleLumberState::Arrived);
}

void IdleLumberState::Exit() { _lumberjack.OnReached.Remove(this, &IdleLumberState::Arrived); }

void IdleLumberState::Arrived() {
    // One arrival is enough; a later move's arrival must not seat him again.
    _lumberjack.OnReached.Remove(this, &IdleLumberState::Arrived);
    _animator.PlaySitAnimation();
}
