#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Enemy;
class EnemyAnimator;
class NavAgent;

/// Walks an enemy over its navigation mesh and tells it when it arrives. The agent's speed is scene data; running or
/// walking only picks the clip.
class EnemyMover : public Component {
public:
    Ref<NavAgent> _agent;  // scene data

    void Init(Enemy& enemy, EnemyAnimator& animator);
    void MoveToPoint(Vec3 point, bool isRunning);
    void StopMoving(bool isDead);
    void ResetPath();
    /// The arrival of the current move order.
    void Reached();

private:
    void Subscribe();
    void Unsubscribe();

    Ref<Enemy> _enemy;
    Ref<EnemyAnimator> _animator;
    bool _subscribed = false;
};
