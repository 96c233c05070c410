#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class BuildingBase;
class Bullet;
class Collider;
class CrystalBob;
class Enemy;
class FadingObject;
class SphereCollider;

/// A defence tower: it shoots pooled bullets at the enemies whose bodies are in its range. A far tower's level, 1 to 3,
/// is its craft's level and sets its range, its interval, its muzzle and its damage; each level-up during play also
/// widens the tower's own light zone. The crystal tower has no craft: it rises and shoots as a level-1 tower for the
/// length of a raid.
class TowerAttackable : public Component {
public:
    /// Followed by the tower's id: a level set by the test operation, read at the start.
    static constexpr const char* kLevelTowerKeyPrefix = "LEVEL_TOWER_";
    /// The far towers' crafts are named this followed by the tower's id.
    static constexpr const char* kCraftNamePrefix = "far_tower_";
    static constexpr int kMaxLevel = 3;
    /// The crystal tower's range radius while it is on, in metres.
    static constexpr float kCrystalRange = 8.3f;
    /// Seconds of the crystal's rise and of its descent.
    static constexpr float kCrystalMoveSeconds = 2;
    /// The crystal's local positions: raised while the tower is on, and back at its waking height.
    static constexpr Vec3 kCrystalRaised{0, 4, 0};
    static constexpr Vec3 kCrystalLowered{0, 2, 0};

    // Set by the scene.
    /// The damage uses the top level in place of the tower's own.
    bool _isBaseTower = false;
    /// The tower's construction site; none for the crystal tower.
    Ref<BuildingBase> _build;
    /// The suffix of the tower's keys; the far towers are 0 to 2.
    int _towerId = 0;
    /// Seconds between shots at levels 1 to 3.
    std::array<float, kMaxLevel> _timerForShooting{1.0f, 0.75f, 0.25f};
    int _poolSize = 1;
    Template<Bullet> _projectile;
    /// The muzzle per level, entry level - 1.
    std::vector<Ref<SceneObject>> _positionsForBullets;
    Ref<SceneObject> _modelCrystal;
    Ref<CrystalBob> _crystalBob;
    /// Shown while the crystal tower is on.
    Ref<SceneObject> _particle;
    /// Metres the tower's zone grows at each level-up, entry level - 1.
    std::vector<float> _addingDistanceColorFade;
    /// The range radius per level in metres, entry level - 1.
    std::vector<float> _shootDistance;
    /// The light zone that the tower widens.
    Ref<FadingObject> _fading;
    /// The range.
    Ref<SphereCollider> _sphereCollider;
    int _baseDamage = 10;

    /// Switch the crystal tower on for a raid and off after it.
    void EnableEventTower();
    void DisableEventTower();
    /// Re-reads the craft level; a level outside 1 to 3 changes nothing.
    void UpgradePower();
    /// Sets the tower to `lvl`, 1 to 3, as if its craft had reached it, and saves it for the next start.
    void UpgradeTowerForTest(int lvl);
    /// The whole part of the tower damage buff times the level's damage.
    int CalculateDamage(int lvl) const;

    int CurrentLevel() const { return _currentLvl; }
    int LastDamage() const { return _damage; }
    const std::vector<Ref<Enemy>>& EnemiesInRange() const { return _enemies; }
    const std::vector<Ref<Bullet>>& Bullets() const { return _projectTilePool; }

    static std::string LevelKey(int towerId);
    static std::string CraftName(int towerId);
    static std::string CraftLevelKey(int towerId);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void CreatePool();
    void Shoot(Enemy& target);
    void RemoveDeadChars();
    void OnTower();
    void OffTower();
    void SetRange(float radius);
    /// The entry of a per-level table for `lvl`; a level with no entry takes the nearest one.
    template <class T>
    static const T* Row(const std::vector<T>& table, int lvl);
    float Interval(int lvl) const;
    SceneObject* Muzzle(int lvl) const;

    int _currentLvl = 0;
    std::vector<Ref<Bullet>> _projectTilePool;
    std::vector<Ref<Enemy>> _enemies;
    float _timer = 0;
    int _damage = 0;
    bool _isStarted = false;
    Sequence sequence;
};
