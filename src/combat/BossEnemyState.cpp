/*
 * Ties a boss's death to the completion of its event for as long as the state is entered or merely
 * paused. InitBoss must supply the container before Enter, since without one nothing is bound.
 */
#include "combat/BossEnemyState.h"

#include "combat/Enemy.h"
#include "combat/EnemyMover.h"
#include "events/EventContainer.h"

BossEnemyState::BossEnemyState(Enemy& enemy) : _enemy(enemy) {}

void BossEnemyState::InitBoss(Vec3 point, EventContainer* eventContainer) {
    // Must come before the container is replaced, because the handler can only be removed from the
    // one it was added for.
    Unsubscribe();
    _idlePoint = point;
    _eventContainer = eventContainer;
}

void BossEnemyState::Subscribe() {
    EventContainer* container = _eventContainer;
    // The flag keeps a repeated Enter from completing the event twice on one death.
    if (_subscribed || !container) return;
    _enemy.OnDead.Add(container, &EventContainer::CompleteEvent);
    _subscribed = true;
}

void BossEnemyState::Unsubscribe() {
    if (!_subscribed) return;
    if (EventContainer* container = _eventContainer) _enemy.OnDead.Remove(container, &EventContainer::CompleteEvent);
    _subscribed = false;
}

void BossEnemyState::Enter() { Subscribe(); }

void BossEnemyState::Exit() { Unsubscribe(); }

// Keeps the binding: a boss that dies in its fight still completes the event.
void BossEnemyState::Pause() {}

void BossEnemyState::Continue(EnemyMover& mover) { mover.MoveToPoint(_idlePoint, false); }

void BossEnemyState::Stop() { Unsubscribe(); }
