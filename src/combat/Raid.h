#pragma once

#include <memory>
#include <vector>

#include "platform/core/Pool.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Enemy;
class RaidContainer;

/// One kind of raider in a wave: `Count` copies of `EnemyPrefab`.
struct RaidContent {
    Template<Enemy> EnemyPrefab;
    int Count = 0;
};

/// One wave of raiders. It spawns them one every half second, each running for a storage or a rally point, and ends
/// the raid when the last one it spawned is gone, once its spawning is over.
class Raid : public Component {
public:
    /// Starts the wave; its raiders come from a pool kept for every later wave of this raid.
    void Init(RaidContainer& container, float subtractingDelay);

    /// Every raider taken in this wave, in take order.
    const std::vector<Ref<Enemy>>& ActiveEnemies() const { return _activeEnemies; }
    int AliveEnemiesCount() const { return _aliveEnemiesCount; }
    bool IsRunning() const { return _isRunning; }

    // Set in the scene.
    std::vector<Ref<SceneObject>> SpawnPoints;
    std::vector<Ref<SceneObject>> RunPoints;
    std::vector<RaidContent> Content;

private:
    Routine Spawning(float subtractingDelay);
    void EndRaid();

    // The pool's steps.
    Enemy& SpawnEnemy();
    void OnEnemyEnable(Enemy& enemy);
    void OnReleaseEnemy(Enemy& enemy);

    Ref<RaidContainer> _raidContainer;
    std::unique_ptr<Pool<Enemy>> _pool;
    std::vector<Ref<Enemy>> _activeEnemies;
    int _currentRaidID = 0;  // the content entry being spawned; a new copy is made of its template
    // Never reset: a later wave goes on where the last one stopped.
    int _currentRunPointID = 0;
    int _currentSpawnPointID = 0;
    int _aliveEnemiesCount = 0;
    bool _isSpawning = false;
    bool _isRunning = false;
};
