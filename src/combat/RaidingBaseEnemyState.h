#pragma once

#include "characters/BaseState.h"
#include "platform/core/Math.h"

class Enemy;
class EnemyAnimator;
class EnemyMover;
class EnemyResourceHandler;
class RaidContainer;

/// A raider's behaviour: run to a storage and plunder it, or run to a rally point. Comes with the raids.
class RaidingBaseEnemyState : public BaseState {
public:
    RaidingBaseEnemyState(Enemy& /*enemy*/, EnemyMover& /*mover*/, EnemyAnimator& /*animator*/,
                          EnemyResourceHandler* /*resourceHandler*/) {}

    // Empty until the raids are built.
    void InitState(RaidContainer* /*container*/, Vec3 /*runPoint*/, float /*subtractingDelay*/) {}
    // Empty until the raids are built.
    void StopSubtracting() {}
};
