/*
 * Spawning passes through three stages: enabling starts a short delay, its end calls Init, and
 * Init's own delay ends by starting the spawn routine. Each stage cancels its own earlier run
 * before it starts a new one.
 */
#include "joystick_scene/KestSpawnGroup.h"

#include "joystick_scene/KestEnemy.h"
#include "joystick_scene/KestEnemyContainer.h"

void KestSpawnGroup::OnEnable() {
    _onEnableDelayTween.Kill();
    _onEnableDelayTween = After(kEnableDelay, [this] { Init(); });
}

void KestSpawnGroup::Init() {
    _enemyContainer = Object().FindInParents<KestEnemyContainer>();
    _spawnDelayTween.Kill();
    _spawnDelayTween = Tweens::Delay(*this, _startSpawnDelay, [this] {
        _spawnRoutine.Stop();
        _spawnRoutine = StartRoutine(InitEnemies(_count));
    });
}

Routine KestSpawnGroup::InitEnemies(int count) {
    for (int spawned = 0; spawned < count; ++spawned) {
        SpawnEnemy();
        co_await Seconds{kSpawnInterval};
    }
}

int KestSpawnGroup::GetSpawnPointID() {
    const int id = _currentSpawnPointID;
    // The remainder wraps the index, so three points give 0, 1, 2, 0. The list must hold at least
    // one point.
    _currentSpawnPointID = (_currentSpawnPointID + 1) % static_cast<int>(_spawnPoints.size());
    return id;
}

KestEnemy& KestSpawnGroup::SpawnEnemy() {
    KestEnemyContainer& container = *_enemyContainer;
    KestEnemy& enemy = _enemyTemplate(container.Object());
    const Vec3 at = _spawnPoints.at(static_cast<std::size_t>(GetSpawnPointID()))->Position();
    container.Add(enemy);
    enemy.Object().SetPosition(at);
    enemy.Object().SetActive(true);
    enemy.SetSpawnPoint(at);
    // Comes last, when the enemy is already listed, placed, active and told its spawn point.
    enemy.Init(container);
    return enemy;
}
