#pragma once

#include <memory>
#include <vector>

#include "platform/core/Pool.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class BossesContainer;
class Enemy;
class EnemyStatsChanger;
class IceSpellParticle;
class ParticlePool;
class RaidContainer;

/// The scene's enemies: the list of those about, the wandering group of the territory's band, the night group while
/// the night lasts, the raids and boss fights of the timed events, and the scene-placed enemies taken into its care.
class EnemyContainer : public Component {
public:
    EnemyContainer();
    ~EnemyContainer() override;

    /// The characters take their raid posts and the raid of the current band starts.
    void StartRaid();
    /// The boss fight; a boss that survived its last fight comes back at that fight's level.
    void ActivateBoss();
    /// Calls the night group of the current territory band.
    void ActivateEventSpawnGroup();
    /// Switches every night group off.
    void DeActivateEventSpawnGroup();
    /// Shows the wandering group of the current band.
    void SpawnGroupChanger();
    /// Shows group `id`, once per scene load, hiding the others.
    void SetSpawnGroup(int id);
    void SetEventSpawnGroup(int id);
    /// Takes a boss or a guard placed in the scene into the container's pool.
    void InitSceneEnemy(Enemy& enemy);
    void AddEnemyToList(Enemy& enemy);
    void RemoveEnemyFromList(Enemy& enemy);
    /// The bubble spell's targets: every other living raider of the roll, and half of the other wanderers.
    std::vector<Enemy*> GetEnemiesForBalloonSell();
    /// The pool of the freeze spell's effects, made when the container is enabled; none before, or without a template.
    ParticlePool* FreezeSpellParticlePool() const { return _freezeSpellParticlePool.get(); }
    /// No raid runs any more.
    void ResetRaidID() { _currentRaid = -1; }

    /// -1 when no raid runs.
    int CurrentRaid() const { return _currentRaid; }
    const std::vector<Ref<Enemy>>& ActiveEnemies() const { return _activeEnemies; }
    const std::vector<Ref<SceneObject>>& SpawnGroups() const { return _spawnGroup; }
    /// Where changes of the enemies' strength are announced.
    EnemyStatsChanger* StatsChanger() const { return _statsChanger.Get(); }

    /// The band of a territory level, 0 to 6: the raid's index; the groups stop at 5.
    static int RaidBand(int level);
    static int GroupBand(int level);

    // Set in the scene.
    bool _isTest = false;
    Ref<::RaidContainer> _raidContainer;
    Ref<::BossesContainer> _bossesContainer;
    Ref<EnemyStatsChanger> _statsChanger;
    /// The wandering groups and the night groups, by band.
    std::vector<Ref<SceneObject>> _spawnGroup;
    std::vector<Ref<SceneObject>> _eventSpawnGroup;
    /// Shown with the container and never hidden by it.
    Ref<SceneObject> _spawnFarGroup;
    /// The effect that covers a frozen enemy.
    Template<IceSpellParticle> _freezeSpellParticle;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void ShowOnce(std::vector<Ref<SceneObject>>& groups, std::vector<bool>& shown, int id);
    void MakePool();

    std::vector<Ref<Enemy>> _activeEnemies;
    std::vector<bool> activeGroup;
    std::vector<bool> activeEventGroup;
    // Takes back scene-placed enemies after their death; nothing is ever taken from it.
    std::unique_ptr<Pool<Enemy>> _pool;
    std::unique_ptr<ParticlePool> _freezeSpellParticlePool;
    int _currentRaid = -1;
    int _currentBoss = 0;  // the level of the last fresh boss
};
