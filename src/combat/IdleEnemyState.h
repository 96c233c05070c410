#pragma once

#include "characters/BaseState.h"
#include "platform/timing/Tween.h"

class Enemy;

/// Wanders around the spawn point: 1 s after entering it asks for a random path, and at each reached point it waits
/// `waitTime` seconds before asking for the next. A raider never asks.
class IdleEnemyState : public BaseState {
public:
    IdleEnemyState(Enemy& enemy, float waitTime);

    void Enter() override;
    void Exit() override;
    void Pause() override;
    void Continue(EnemyMover& mover) override;

    /// A wandering path is ready while this state is current.
    void StartMove();
    /// The arrival handler.
    void Reached();

private:
    void Subscribe();
    void Unsubscribe();

    Enemy& _enemy;
    float _waitTime;  // seconds
    Tween _waitToCalculateRandomPointTween;
    Tween _calculatePointTween;
    bool _subscribed = false;
};
