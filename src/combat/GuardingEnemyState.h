#pragma once

#include "characters/BaseState.h"
#include "platform/core/Math.h"

/// Holds a guard post; after a fight the guard walks back to it.
class GuardingEnemyState : public BaseState {
public:
    GuardingEnemyState() = default;

    void Enter() override;
    void Exit() override;
    void Pause() override;
    void Continue(EnemyMover& mover) override;

    void SetGuardPosition(Vec3 position) { _guardPosition = position; }
    Vec3 GuardPosition() const { return _guardPosition; }

private:
    Vec3 _guardPosition{0};
};
