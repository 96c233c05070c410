#pragma once

#include "characters/BaseState.h"
#include "platform/timing/Tween.h"

class BackPack;
class LumberMover;
class Lumberjack;
class Point;
class ResourceStorageForester;

/// The lumberjack carries the warehouse's stock to the unloading point, drops it there as a crate and, after a short
/// pause, goes back to rest.
class DeliverPackLumberState : public BaseState {
public:
    static constexpr float kPauseAfterDrop = 2;  // seconds at the unloading point after the crate

    DeliverPackLumberState(Lumberjack& lumberjack, LumberMover& mover, BackPack& backPack, Point& unloadingPoint);

    /// The warehouse that makes the crate.
    void SetDropSpawner(ResourceStorageForester& storage) { _dropSpawner = storage; }

    void Enter() override;
    void Exit() override;

private:
    void Arrived();

    Lumberjack& _lumberjack;
    LumberMover& _mover;
    BackPack& _backPack;
    Ref<ResourceStorageForester> _dropSpawner;
    Ref<Point> _unloadingPoint;
    Tween _waitTween;
};
