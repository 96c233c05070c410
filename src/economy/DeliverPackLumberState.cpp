/*
 * Walks the lumberjack to the unloading point, swaps his pack for a crate there and sends him to
 * rest after a pause. Enter subscribes to the arrival, Arrived does the work and starts the pause,
 * and Exit cancels whichever of the two is still pending.
 */
#include "economy/DeliverPackLumberState.h"

#include "economy/BackPack.h"
#include "economy/CollectableResource.h"
#include "economy/IdleLumberState.h"
#include "economy/LumberMover.h"
#include "economy/Lumberjack.h"
#include "economy/ResourceStorageForester.h"

DeliverPackLumberState::DeliverPackLumberState(Lumberjack& lumberjack, LumberMover& mover, BackPack& backPack,
                                               Point& unloadingPoint)
    : _lumberjack(lumberjack), _mover(mover), _backPack(backPack), _unloadingPoint(unloadingPoint) {}

void DeliverPackLumberState::Enter() {
    _waitTween.Kill();
    Point& point = *_unloadingPoint;
    _mover.MoveToPoint(point.Position(), 0, true);
    if (SceneObject* look = point.LookAtPoint()) _lumberjack.SetLookAtTargetPosition(look->Position(), false);
    // Removing before adding keeps a single subscription even if the state is entered twice
    // without an exit.
    _lumberjack.OnReached.Remove(this, &DeliverPackLumberState::Arrived);
    _lumberjack.OnReached.Add(this, &DeliverPackLumberState::Arrived);
}

void DeliverPackLumberState::Exit() {
    _waitTween.Kill();
    _lumberjack.OnReached.Remove(this, &DeliverPackLumberState::Arrived);
}

void DeliverPackLumberState::Arrived() {
    _lumberjack.OnReached.Remove(this, &DeliverPackLumberState::Arrived);
    // Read before the loop, which brings the count down to zero: a pack of 6 must still give a
    // crate of 6.
    const int amount = _backPack.CurrentResourceCount();
    // The units leave the backpack without a target: the crate takes them over.
    while (_backPack.CurrentResourceCount() > 0) _backPack.UnloadResource(nullptr);
    if (ResourceStorageForester* spawner = _dropSpawner) spawner->SpawnDrop(amount);
    _waitTween = Tweens::Delay(_lumberjack, kPauseAfterDrop, [this] {
        _lumberjack.Delivered();
        _lumberjack.ChangeState(KindOf<IdleLumberState>(), true);
    });
}
