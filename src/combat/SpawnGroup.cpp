/*
 * Keeps a group of enemies in the scene through a pool that lives as long as one showing of the
 * group. Showing it leads through two delays to the `InitEnemies` routine, which takes enemies
 * from the pool, places them and activates them. An enemy given back to the pool passes through
 * `OnReleaseEnemy`, which schedules its replacement while the group is still working. Hiding stops
 * the routines first, then releases the enemies and lets go of the pool.
 */
#include "combat/SpawnGroup.h"

#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "frame/InstanceCollection.h"

namespace {

constexpr float kSetUpDelay = 0.2f;     // seconds after the group is shown
constexpr float kSpawnInterval = 0.5f;  // seconds between two enemies of one routine

}  // namespace

void SpawnGroup::SetForCreo(bool disableFighting, int count) {
    _count = count;
    _isForCreo = disableFighting;
}

void SpawnGroup::OnEnable() {
    _setUpTween = After(kSetUpDelay, [this] { SetUp(); });
}

void SpawnGroup::OnDisable() { HideEnemies(); }

void SpawnGroup::SetUp() {
    InstanceCollection* registry = InstanceCollection::Instance;
    if (!registry) return;
    _enemyContainer = registry->EnemyContainer();
    if (!_pool) {
        _pool = _pools
                    .emplace_back(std::make_unique<Pool<Enemy>>([this]() -> Enemy& { return SpawnEnemy(); },
                                                                [this](Enemy& enemy) { OnEnemyEnable(enemy); },
                                                                [this](Enemy& enemy) { OnReleaseEnemy(enemy); }))
                    .get();
    }
    // `_count` is read when the delay ends, so a `SetForCreo` call made before then still takes
    // effect.
    _startTween = After(_startSpawnDelay, [this] { StartRoutine(InitEnemies(_count, false)); });
}

Routine SpawnGroup::InitEnemies(int count, bool setAlive) {
    for (int i = 0; i < count; ++i) {
        Enemy& enemy = _pool->Get();
        // The group needs at least one spawn point, since `at` throws on an empty list.
        SceneObject& point = *_spawnPoints.at(GetSpawnPointID());
        _enemies.emplace_back(enemy);
        enemy.Object().SetPosition(point.Position());
        enemy.SetSpawnPoint(point.Position());
        enemy.Activate(setAlive, true);
        if (_isForCreo) {
            enemy.EnableToSearch = false;
            enemy.IsForCreo = true;
            continue;
        }
        co_await Seconds{kSpawnInterval};
    }
}

int SpawnGroup::GetSpawnPointID() {
    if (_currentSpawnPointID >= static_cast<int>(_spawnPoints.size())) _currentSpawnPointID = 0;
    return _currentSpawnPointID++;
}

Enemy& SpawnGroup::SpawnEnemy() {
    EnemyContainer* container = _enemyContainer;
    Enemy& enemy = _enemyPrefab(container ? container->Object() : Object());
    enemy.Init(_pool);
    return enemy;
}

// Nothing to do on taking: `InitEnemies` first sets the position and then activates the enemy.
void SpawnGroup::OnEnemyEnable(Enemy& /*enemy*/) {}

void SpawnGroup::OnReleaseEnemy(Enemy& enemy) {
    std::erase_if(_enemies, [&](const Ref<Enemy>& kept) { return kept.Get() == &enemy || !kept; });
    enemy.Object().SetActive(false);
    Respawn();
}

void SpawnGroup::Respawn() {
    if (!IsWorking()) return;
    After(_respawnDelay, [this] {
        if (IsWorking()) StartRoutine(InitEnemies(1, true));
    });
}

void SpawnGroup::HideEnemies() {
    // Has to come before the pool is dropped: a routine waiting between two enemies would next
    // call `Get` on a null pool.
    StopAllRoutines();
    // A set-up still pending would spawn into a group that is no longer shown.
    _setUpTween.Kill();
    _startTween.Kill();
    if (_pool) {
        // Moved out first, because each `Release` runs `OnReleaseEnemy`, which erases from
        // `_enemies` and would upset a loop over it.
        const std::vector<Ref<Enemy>> enemies = std::move(_enemies);
        _enemies.clear();
        for (const Ref<Enemy>& kept : enemies)
            if (Enemy* enemy = kept; enemy && !_pool->IsFree(*enemy)) _pool->Release(*enemy);
    }
    // The copies it kept stay hidden in the scene and are never taken again.
    _pool = nullptr;
}
