#pragma once

#include <memory>
#include <vector>

#include "platform/core/Pool.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Enemy;
class EnemyContainer;

/// One group of wandering enemies. Once its object is shown it spawns its enemies one by one at its spawn points, in
/// turn, and replaces each that dies a few seconds after the body is gone. Hiding the object takes them all away.
class SpawnGroup : public Component {
public:
    /// The creative-mode horde: `count` enemies at once, which never look for a fight when `disableFighting` is set.
    void SetForCreo(bool disableFighting, int count);
    /// The spawn routine: `count` enemies, 0.5 s apart (at once for the horde).
    Routine InitEnemies(int count, bool setAlive);
    /// The next spawn point: 0, 1, ..., last, then 0 again.
    int GetSpawnPointID();

    const std::vector<Ref<Enemy>>& Enemies() const { return _enemies; }

    // Set in the scene.
    int _count = 0;
    /// Seconds between the removal of a dead enemy's body and its replacement.
    float _respawnDelay = 5;
    /// Seconds between the group's set-up and its first spawn.
    float _startSpawnDelay = 0;
    Template<Enemy> _enemyPrefab;
    std::vector<Ref<SceneObject>> _spawnPoints;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUp();
    void HideEnemies();
    void Respawn();
    bool IsWorking() const { return Object().IsActive() && IsEnabled(); }

    // The pool's steps.
    Enemy& SpawnEnemy();
    void OnEnemyEnable(Enemy& enemy);
    void OnReleaseEnemy(Enemy& enemy);

    std::vector<Ref<Enemy>> _enemies;  // the living and the dying
    Ref<EnemyContainer> _enemyContainer;
    int _currentSpawnPointID = 0;
    bool _isForCreo = false;
    Pool<Enemy>* _pool = nullptr;
    // Every pool the group has made; an emptied one stays, since its old copies still name it.
    std::vector<std::unique_ptr<Pool<Enemy>>> _pools;
    Tween _setUpTween;
    Tween _startTween;
};
