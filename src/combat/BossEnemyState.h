#pragma once

#include "characters/BaseState.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Enemy;
class EventContainer;

/// A boss standing by for its event; its death completes the event.
class BossEnemyState : public BaseState {
public:
    explicit BossEnemyState(Enemy& enemy);

    void Enter() override;
    void Exit() override;
    void Pause() override;
    void Continue(EnemyMover& mover) override;

    void InitBoss(Vec3 point, EventContainer* eventContainer);
    /// After a lost boss fight: its death no longer completes the event.
    void Stop();

    Vec3 IdlePoint() const { return _idlePoint; }

private:
    void Subscribe();
    void Unsubscribe();

    Enemy& _enemy;
    Ref<EventContainer> _eventContainer;
    Vec3 _idlePoint{0};
    bool _subscribed = false;
};
