/*
 * Turns move orders into an agent destination plus a clip, and passes the arrival on to the enemy.
 * The arrival binding lives only as long as a move: each order renews it and each stop removes it.
 */
#include "combat/EnemyMover.h"

#include "combat/Enemy.h"
#include "combat/EnemyAnimator.h"
#include "platform/navigation/NavAgent.h"

void EnemyMover::Init(Enemy& enemy, EnemyAnimator& animator) {
    _enemy = &enemy;
    _animator = &animator;
    if (!_agent) _agent = Object().Find<NavAgent>();
    Subscribe();
}

void EnemyMover::Subscribe() {
    NavAgent* agent = _agent;
    if (!agent) return;
    // One binding at most, whatever the order of calls.
    agent->OnArrived.Remove(this, &EnemyMover::Reached);
    agent->OnArrived.Add(this, &EnemyMover::Reached);
}

void EnemyMover::Unsubscribe() {
    if (NavAgent* agent = _agent) agent->OnArrived.Remove(this, &EnemyMover::Reached);
}

void EnemyMover::MoveToPoint(Vec3 point, bool isRunning) {
    Subscribe();
    if (NavAgent* agent = _agent) agent->SetDestination(point);
    if (EnemyAnimator* animator = _animator) animator->PlayMoveAnimation(isRunning);
}

void EnemyMover::StopMoving(bool isDead) {
    Unsubscribe();
    // A dead enemy gets no idle clip, which would compete with its death animation.
    if (!isDead) {
        if (EnemyAnimator* animator = _animator) animator->PlayIdleAnimation();
    }
    if (NavAgent* agent = _agent) agent->Stop();
}

void EnemyMover::ResetPath() {
    Unsubscribe();
    StopMoving(false);
}

void EnemyMover::Reached() {
    Enemy* enemy = _enemy;
    if (!enemy || enemy->State == EnemyState::Dead) return;
    // Stop first, then report: the enemy may answer with a new move order, which a later stop
    // would cancel.
    StopMoving(false);
    enemy->ReachedToTarget();
}
