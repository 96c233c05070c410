/*
 * Keeps an enemy wandering by a loop of requests and arrivals. Entering listens for an arrival and
 * schedules the first path request; an arrival stops listening and schedules the next one, and
 * StartMove listens again once a path is ready. Leaving or pausing drops both timers and the
 * handler.
 */
#include "combat/IdleEnemyState.h"

#include "combat/Enemy.h"

namespace {

constexpr float kFirstRequestDelay = 1;  // seconds after entering

}  // namespace

IdleEnemyState::IdleEnemyState(Enemy& enemy, float waitTime) : _enemy(enemy), _waitTime(waitTime) {}

void IdleEnemyState::Subscribe() {
    // Both Enter and StartMove subscribe for the same walk; the flag keeps the handler from being
    // added twice.
    if (_subscribed) return;
    _enemy.OnReached.Add(this, &IdleEnemyState::Reached);
    _subscribed = true;
}

void IdleEnemyState::Unsubscribe() {
    if (!_subscribed) return;
    _enemy.OnReached.Remove(this, &IdleEnemyState::Reached);
    _subscribed = false;
}

void IdleEnemyState::Enter() {
    // Clears what an earlier entry left, so entering twice is harmless and a dead enemy ends up
    // with no handler or timer.
    Exit();
    if (!_enemy.IsAlive) return;
    Subscribe();
    _calculatePointTween.Kill();
    _calculatePointTween = Tweens::Delay(_enemy.Object(), kFirstRequestDelay, [this] {
                               // Asked when the timer fires, as the enemy may have joined a raid
                               // during the wait.
                               if (_enemy.IsRaiding()) return;
                               _enemy.AddAction("Calculate From Idle Enter");
                               _enemy.CalculateRandomPoint();
                           }).LinkTo(*this);
}

void IdleEnemyState::Exit() {
    Unsubscribe();
    _waitToCalculateRandomPointTween.Kill();
    _calculatePointTween.Kill();
}

void IdleEnemyState::Pause() { Exit(); }

void IdleEnemyState::Continue(EnemyMover& /*mover*/) { Enter(); }

void IdleEnemyState::StartMove() { Subscribe(); }

void IdleEnemyState::Reached() {
    Unsubscribe();
    _waitToCalculateRandomPointTween.Kill();
    _waitToCalculateRandomPointTween = Tweens::Delay(_enemy.Object(), _waitTime, [this] {
                                           if (_enemy.IsRaiding()) return;
                                           _enemy.AddAction("Calculate From Reached");
                                           _enemy.CalculateRandomPoint();
                                       }).LinkTo(*this);
}
