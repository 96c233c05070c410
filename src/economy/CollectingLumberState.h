#pragma once

#include "characters/BaseState.h"
#include "platform/core/Event.h"
#include "platform/timing/Routine.h"

class BackPack;
class CollectableResource;
class IBuild;
class LumberAnimator;
class Lumberjack;
class ResourceStorageForester;

/// The lumberjack at work: either he chops a grove tree one unit a stroke, or he takes the forester warehouse's whole
/// stock out over a fixed time.
class CollectingLumberState : public BaseState {
public:
    CollectingLumberState(Lumberjack& lumberjack, LumberAnimator& animator, BackPack& backPack);

    /// Where a tree task unloads; the lumberjack sets it with each trip.
    void SetUnloadingBuilding(IBuild* building) { _unloadingBuilding = building; }

    void Enter() override;
    void Exit() override;
    // Nothing pauses the lumberjack; these only let go of and take up the subscriptions again.
    void Pause() override;
    void Continue(LumberMover& mover) override;
    using BaseState::Continue;

    /// The stroke's shake of the tree being chopped (the clips' "ShakeResource" and "SpawnParticle").
    void ShakeResource();

    int CollectingCount() const { return _collectingCount; }

    float _totalCollectingFromStorageDuration = 5;  // seconds to empty the warehouse, whatever its stock

private:
    void Bind();
    void Unbind();
    void InitTaskFromMap(int count, CollectableResource& resource);
    void InitTaskFromStorage(int count, ResourceStorageForester& storage);
    void Arrived();
    void Collecting();
    void FinishCollecting();
    Routine TakeStock();

    Lumberjack& _lumberjack;
    LumberAnimator& _animator;
    BackPack& _backPack;
    Ref<CollectableResource> _collectableResource;
    Ref<ResourceStorageForester> _storage;
    Ref<IBuild> _unloadingBuilding;
    int _collectingCount = 0;
    bool _useHandTool = false;
    Event<IBuild&> _onResourceCollected;
};
