#pragma once

#include "characters/Fighter.h"
#include "characters/StateKind.h"
#include "platform/core/Pool.h"

class RaidContainer;

/// The enemy.
class Enemy : public Fighter {
public:
    // Remembers the running state and pauses it; comes with the enemies.
    void PauseCurrentTask() {}
    // Switches to its state of that kind; comes with the enemies.
    void ChangeState(StateKind /*kind*/, bool /*exitFromPrevious*/) {}
    // A raider at a storage stops plundering it and runs off; comes with the raiders.
    void StopSubtractingStorage() {}

    // Set-up with the pool that takes it back after its death; the states come with the enemies.
    void Init(Pool<Enemy>* pool) { _enemiesPool = pool; }
    // Starts afresh where it stands and shows itself; wandering comes with the enemies.
    void Activate(bool setAlive, bool /*enterToIdleState*/) {
        if (setAlive) IsAlive = true;
        _spawnPoint = Position();
        Object().SetActive(true);
    }
    void SetSpawnPoint(Vec3 point) { _spawnPoint = point; }
    Vec3 SpawnPoint() const { return _spawnPoint; }
    // Becomes a raider running for `runPoint`; its raiding state comes with the enemies.
    void GoToRaid(RaidContainer& /*raidContainer*/, Vec3 runPoint, float /*subtractingDelay*/) {
        _raidPoint = runPoint;
        Target = nullptr;
        IsAlive = true;
        EnableToSearch = true;
        _isRaiding = true;
    }
    Vec3 RaidPoint() const { return _raidPoint; }
    bool IsRaiding() const { return _isRaiding; }
    bool IsBoss() const { return _isBoss; }
    bool IsGuarding() const { return _isGuarding; }
    Pool<Enemy>* EnemiesPool() const { return _enemiesPool; }

    /// Made by a raid: always drops loot.
    bool RaidEnemy = false;
    /// A member of the creative-mode horde: short wandering paths.
    bool IsForCreo = false;

private:
    Pool<Enemy>* _enemiesPool = nullptr;
    Vec3 _spawnPoint{0};
    Vec3 _raidPoint{0};
    bool _isRaiding = false;
    bool _isBoss = false;
    bool _isGuarding = false;
};
