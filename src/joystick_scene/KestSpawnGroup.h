#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class KestEnemy;
class KestEnemyContainer;

/// The joystick scene's one group of enemies: a while after it is shown it spawns its count, one every half second, at
/// its spawn points in turn. Killed enemies are not replaced.
class KestSpawnGroup : public Component {
public:
    static constexpr float kEnableDelay = 0.2f;  // seconds from showing to the start of the spawn delay
    static constexpr float kSpawnInterval = 0.5f;

    // Set by the scene.
    int _count = 0;
    float _startSpawnDelay = 0;  // seconds
    Template<KestEnemy> _enemyTemplate;
    std::vector<Ref<SceneObject>> _spawnPoints;

    void Init();
    KestEnemy& SpawnEnemy();
    /// The next spawn point: 0, 1, ..., the last, then 0 again.
    int GetSpawnPointID();

private:
    void OnEnable() override;
    void OnDisable() override { _onEnableDelayTween.Kill(); }
    Routine InitEnemies(int count);

    Ref<KestEnemyContainer> _enemyContainer;
    int _currentSpawnPointID = 0;
    RoutineHandle _spawnRoutine;
    Tween _spawnDelayTween;
    Tween _onEnableDelayTween;
};
