/*
 * Runs a loop of walk, arrival, wait and next walk. MoveToRandomPoint asks for a path, its
 * callback starts the walk, the agent's arrival calls Reached, and the wait routine asks for the
 * next path. Init must come first, since it makes the path calculator and starts the loop.
 */
#include "joystick_scene/KestEnemyMover.h"

#include "joystick_scene/KestEnemy.h"
#include "joystick_scene/KestEnemyAnimator.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"

PathCalculator::PathCalculator(NavAgent& pathSearch) : _pathSearch(pathSearch) {}

void PathCalculator::CalculatePoint(Vec3 startPoint, std::function<void(const std::vector<Vec3>&)> onCalculate) {
    // With the default bounds a draw of 15000 becomes a search length of 15 metres.
    const int length = Random::IntExclusive(_minPath, _maxPath);
    _pathSearch->RandomPath(startPoint, static_cast<float>(length) / kUnitsPerMetre, std::move(onCalculate));
}

void KestEnemyMover::Init(KestEnemyAnimator& animator, KestEnemy& enemy) {
    _animator = animator;
    _enemy = enemy;
    _pathCalculator = std::make_unique<PathCalculator>(*_agent);
    // Overwrites what SetSpawnPoint stored, so the enemy must already stand at its spawn point
    // here.
    _startPoint = Position();
    MoveToRandomPoint();
}

void KestEnemyMover::MoveToRandomPoint() {
    Ref<KestEnemyMover> self = this;
    // Always round the spawn point, wherever the enemy stands now.
    _pathCalculator->CalculatePoint(_startPoint, [self](const std::vector<Vec3>& path) {
        if (KestEnemyMover* mover = self) mover->MoveToPoint(path);
    });
}

void KestEnemyMover::MoveToPoint(const std::vector<Vec3>& path) {
    if (path.empty()) return;
    MoveToPoint(path.back(), false);
}

void KestEnemyMover::MoveToPoint(Vec3 point, bool isRunning) {
    // A wait left running would start a random walk in the middle of this one.
    _wait.Stop();
    ListenForArrival();
    _agent->SetDestination(point);
    _animator->PlayMoveAnimation(isRunning);
}

void KestEnemyMover::SetDestination(Vec3 point) { _agent->SetDestination(point); }

void KestEnemyMover::ListenForArrival() {
    // Removing first keeps a single registration however many moves follow each other, so one
    // arrival calls Reached once.
    StopListening();
    _agent->OnArrived.Add(this, &KestEnemyMover::Reached);
}

void KestEnemyMover::StopListening() { _agent->OnArrived.Remove(this, &KestEnemyMover::Reached); }

void KestEnemyMover::ResetPath() {
    StopListening();
    _agent->Stop();
}

void KestEnemyMover::StopMoving(bool isDead) {
    StopListening();
    // Death keeps its own animation; the idle trigger would compete with it.
    if (!isDead) _animator->PlayIdleAnimation();
    _agent->Stop();
}

void KestEnemyMover::Reached() {
    StopMoving(false);
    WaitOnIdlePoint();
}

bool KestEnemyMover::WaitOnIdlePoint() {
    const KestEnemy* enemy = _enemy;
    // An enemy in another state stays where it arrived, without a new wander.
    if (!enemy || enemy->State != EnemyState::Idle) return false;
    _wait.Stop();
    _wait = StartRoutine(WaitThenWander());
    return true;
}

Routine KestEnemyMover::WaitThenWander() {
    co_await Seconds{_enemy->WaitOnIdlePointDuration()};
    MoveToRandomPoint();
}
