/*
 * Carries one task of the lumberjack from assignment to departure, driven by his events. An init
 * event stores the count and either a tree or a warehouse, and arrival then starts axe strokes or
 * the timed stock routine. A tree task ends through FinishCollecting, which sends him to unload; a
 * stock task ends inside TakeStock, which sends him to deliver. Exit drops the subscriptions and
 * the task together, so nothing of one task reaches the next.
 */
#include "economy/CollectingLumberState.h"

#include "characters/AroundPlacer.h"
#include "economy/BackPack.h"
#include "economy/CollectableResource.h"
#include "economy/IBuild.h"
#include "economy/LumberAnimator.h"
#include "economy/Lumberjack.h"
#include "economy/ResourceStorageForester.h"

CollectingLumberState::CollectingLumberState(Lumberjack& lumberjack, LumberAnimator& animator, BackPack& backPack)
    : _lumberjack(lumberjack), _animator(animator), _backPack(backPack) {}

void CollectingLumberState::Enter() { Bind(); }

void CollectingLumberState::Exit() {
    _animator.DeactivateAxe();
    Unbind();
    // The stock routine runs on the lumberjack; it must not outlive the task it belongs to.
    _lumberjack.StopStockRoutine();
    // The unloading building is not cleared here, as the lumberjack sets it anew with each trip.
    _collectingCount = 0;
    _collectableResource = nullptr;
    _storage = nullptr;
    _useHandTool = false;
}

// The count and the target survive a pause, so Continue only has to subscribe again.
void CollectingLumberState::Pause() { Unbind(); }

void CollectingLumberState::Continue(LumberMover& /*mover*/) { Bind(); }

void CollectingLumberState::Bind() {
    Unbind();  // a second enter without an exit binds once
    _lumberjack.OnReached.Add(this, &CollectingLumberState::Arrived);
    _lumberjack.OnInitTaskFromMap.Add(this, &CollectingLumberState::InitTaskFromMap);
    _lumberjack.OnInitTaskFromStorage.Add(this, &CollectingLumberState::InitTaskFromStorage);
    _lumberjack.OnCollecting.Add(this, &CollectingLumberState::Collecting);
    // The state's own event calls the lumberjack here, so raising it in FinishCollecting is what
    // makes him leave.
    _onResourceCollected.Add(&_lumberjack, &Lumberjack::GoUnload);
}

void CollectingLumberState::Unbind() {
    _lumberjack.OnReached.Remove(this, &CollectingLumberState::Arrived);
    _lumberjack.OnInitTaskFromMap.Remove(this, &CollectingLumberState::InitTaskFromMap);
    _lumberjack.OnInitTaskFromStorage.Remove(this, &CollectingLumberState::InitTaskFromStorage);
    _lumberjack.OnCollecting.Remove(this, &CollectingLumberState::Collecting);
    _onResourceCollected.Remove(&_lumberjack, &Lumberjack::GoUnload);
}

void CollectingLumberState::InitTaskFromMap(int count, CollectableResource& resource) {
    _collectingCount = count;
    _collectableResource = resource;
    // A task has either a tree or a warehouse, so the other one is cleared. The hand tool flag
    // tells Arrived and Collecting which kind it is.
    _storage = nullptr;
    _useHandTool = true;
    if (AroundPlacer* ring = resource.AroundPlacer())
        _lumberjack.SetLookAtTargetPosition(ring->CentralLookAtPoint(), false);
}

void CollectingLumberState::InitTaskFromStorage(int count, ResourceStorageForester& storage) {
    _collectingCount = count;
    _collectableResource = nullptr;
    _storage = storage;
    _useHandTool = false;
    if (AroundPlacer* ring = storage.AroundPlacer())
        _lumberjack.SetLookAtTargetPosition(ring->CentralLookAtPoint(), false);
}

void CollectingLumberState::Arrived() {
    if (_useHandTool) {
        _animator.ActivateAxe();
        // The flag is false for chopping and true for loading stock.
        _lumberjack.OnStartCollecting.Raise(false);
        return;
    }
    if (!_storage) return;
    _lumberjack.OnStartCollecting.Raise(true);
    _lumberjack.StartStockRoutine(TakeStock());
}

void CollectingLumberState::Collecting() {
    // Only a tree task strokes; a stray stroke while he loads the stock would send him off to unload it.
    if (!_useHandTool) return;
    CollectableResource* tree = _collectableResource;
    // The same limits are tested before and after the take, so the stroke that takes the last unit
    // also ends the task. With a count of 3 and room for 2, the first stroke leaves 2 to take and
    // returns; the second leaves 1, finds the backpack full and finishes.
    if (_collectingCount >= 1 && tree && _backPack.CurrentResourceCount() < _backPack.Capacity() &&
        tree->CurrentAmount() >= 1) {
        tree->CollectToBackPack(1);
        _backPack.AddResource(tree->Type(), 1);
        --_collectingCount;
        if (_collectingCount > 0 && _backPack.CurrentResourceCount() < _backPack.Capacity() &&
            tree->CurrentAmount() >= 1) {
            return;  // the next stroke takes the next unit
        }
    }
    FinishCollecting();
}

void CollectingLumberState::FinishCollecting() {
    // Without an unloading building nothing is raised and he gets no order to leave.
    if (IBuild* building = _unloadingBuilding) _onResourceCollected.Raise(*building);
}

void CollectingLumberState::ShakeResource() {
    CollectableResource* node = _collectableResource;
    // A null node or one of another kind fails both casts, and nothing shakes.
    if (auto* stone = dynamic_cast<Stone*>(node)) {
        stone->Shake();
    } else if (auto* tree = dynamic_cast<Tree*>(node)) {
        tree->Shake();
    }
}

Routine CollectingLumberState::TakeStock() {
    // The warehouse is remembered by the routine: the state forgets it on exit, which also stops the routine.
    Ref<ResourceStorageForester> storage = _storage;
    // Ten units over 5 seconds give a step of 0.5. A count of 0 avoids the division and goes
    // straight to the delivery.
    const float step =
        _collectingCount > 0 ? _totalCollectingFromStorageDuration / static_cast<float>(_collectingCount) : 0.f;
    while (true) {
        if (_collectingCount <= 0) {
            _lumberjack.GoDeliverPack(*storage);
            co_return;
        }
        co_await Seconds{step};
        // Counted down even when the warehouse has run out, so the loop ends after the planned
        // number of steps and the total time holds.
        --_collectingCount;
        // A unit that is no longer there is not carried either.
        if (storage->SubtractAmount(1)) _backPack.AddResource(storage->Type(), 1);
    }
}
