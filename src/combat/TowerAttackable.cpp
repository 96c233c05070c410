#include "combat/TowerAttackable.h"

#include <algorithm>
#include <cmath>

#include "combat/Bullet.h"
#include "combat/Enemy.h"
#include "economy/BuffsForGems.h"
#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "frame/CrystalBob.h"
#include "frame/FadingObject.h"
#include "frame/InstanceCollection.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"

namespace {
bool IsLevel(int lvl) { return lvl >= 1 && lvl <= TowerAttackable::kMaxLevel; }
}  // namespace

std::string TowerAttackable::LevelKey(int towerId) { return kLevelTowerKeyPrefix + std::to_string(towerId); }

std::string TowerAttackable::CraftName(int towerId) { return kCraftNamePrefix + std::to_string(towerId); }

std::string TowerAttackable::CraftLevelKey(int towerId) {
    return CraftManager::kCraftLevelKeyPrefix + CraftName(towerId);
}

template <class T>
const T* TowerAttackable::Row(const std::vector<T>& table, int lvl) {
    if (table.empty()) return nullptr;
    const int last = static_cast<int>(table.size()) - 1;
    return &table[static_cast<std::size_t>(std::clamp(lvl - 1, 0, last))];
}

float TowerAttackable::Interval(int lvl) const {
    return _timerForShooting[static_cast<std::size_t>(std::clamp(lvl, 1, kMaxLevel) - 1)];
}

SceneObject* TowerAttackable::Muzzle(int lvl) const {
    const Ref<SceneObject>* muzzle = Row(_positionsForBullets, lvl);
    return muzzle ? muzzle->Get() : nullptr;
}

void TowerAttackable::OnEnable() {
    // Bound to the scene-facing completion: the site empties its other completion list after each raise, and the
    // tower must hear every level-up, not only the first of a run.
    if (BuildingBase* site = _build.Get()) site->B_OnBuildingComplete.Add(this, &TowerAttackable::UpgradePower);
}

void TowerAttackable::OnDisable() {
    if (BuildingBase* site = _build.Get()) site->B_OnBuildingComplete.Remove(this, &TowerAttackable::UpgradePower);
    sequence.Kill();
}

void TowerAttackable::OnStart() {
    CreatePool();
    const int saved = Prefs::GetInt(LevelKey(_towerId), 0);
    _currentLvl = IsLevel(saved) ? saved : 0;
    UpgradePower();
    _isStarted = true;
}

void TowerAttackable::CreatePool() {
    if (!_projectile) return;
    SceneObject* first = Muzzle(1);
    for (int i = 0; i < _poolSize; ++i) {
        Bullet& bullet = _projectile(Object());
        if (first) bullet.Object().SetPosition(first->Position());
        bullet.Object().SetRotation(kNoRotation);
        bullet.Object().SetActive(false);
        _projectTilePool.emplace_back(&bullet);
    }
}

void TowerAttackable::UpgradePower() {
    const int lvl = Prefs::GetInt(CraftLevelKey(_towerId), 0);
    if (!IsLevel(lvl)) return;
    // The zone keeps its growth in the save: restoring the level at the start widens nothing.
    if (_isStarted && _fading) {
        if (const float* growth = Row(_addingDistanceColorFade, lvl)) _fading->AddDistance(*growth, false);
    }
    if (const float* range = Row(_shootDistance, lvl)) SetRange(*range);
    _currentLvl = lvl;
}

void TowerAttackable::UpgradeTowerForTest(int lvl) {
    if (!IsLevel(lvl)) return;
    if (_fading) {
        if (const float* growth = Row(_addingDistanceColorFade, lvl)) _fading->AddDistance(*growth, false);
    }
    if (const float* range = Row(_shootDistance, lvl)) SetRange(*range);
    Prefs::SetInt(LevelKey(_towerId), lvl);
    _currentLvl = lvl;
}

int TowerAttackable::CalculateDamage(int lvl) const {
    const BuffsForGems* buffs =
        InstanceCollection::Instance ? InstanceCollection::Instance->BuffsForGems().Get() : nullptr;
    const float buff = buffs ? buffs->DamageByTowerBuff() : 1.0f;
    const int plain = (_isBaseTower ? kMaxLevel : lvl) * _baseDamage;
    return static_cast<int>(std::trunc(buff * static_cast<float>(plain)));
}

void TowerAttackable::SetRange(float radius) {
    if (_sphereCollider) _sphereCollider->SetRadius(std::max(radius, 0.0f));
}

void TowerAttackable::OnTriggerEnter(Collider& other) {
    // Only an enemy's body: its sight and reach triggers are children of its object and carry no `Enemy`.
    Enemy* enemy = other.Object().Find<Enemy>();
    if (!enemy) return;
    if (std::none_of(_enemies.begin(), _enemies.end(), [enemy](const Ref<Enemy>& e) { return e.Get() == enemy; }))
        _enemies.emplace_back(enemy);
}

void TowerAttackable::OnTriggerExit(Collider& other) {
    Enemy* enemy = other.Object().Find<Enemy>();
    if (!enemy) return;
    std::erase_if(_enemies, [enemy](const Ref<Enemy>& e) { return e.Get() == enemy; });
}

void TowerAttackable::OnUpdate() {
    if (_currentLvl == 0) return;
    _timer += Time::Delta();
    if (_timer < Interval(_currentLvl)) return;
    RemoveDeadChars();
    const auto target = std::find_if(_enemies.begin(), _enemies.end(), [](const Ref<Enemy>& e) { return e->IsAlive; });
    // No one to shoot: the timer runs on, so the next enemy to come in range is shot at once.
    if (target == _enemies.end()) return;
    Shoot(**target);
    _timer = 0;
}

void TowerAttackable::RemoveDeadChars() {
    std::erase_if(_enemies, [](const Ref<Enemy>& e) { return !e || !e->IsAlive || !e->Object().IsActive(); });
}

void TowerAttackable::Shoot(Enemy& target) {
    const auto free = std::find_if(_projectTilePool.begin(), _projectTilePool.end(),
                                   [](const Ref<Bullet>& b) { return b && !b->Object().IsActiveSelf(); });
    if (free == _projectTilePool.end()) return;
    Bullet& bullet = **free;
    _damage = CalculateDamage(_currentLvl);
    bullet._damage = _damage;
    if (SceneObject* muzzle = Muzzle(_currentLvl)) bullet.Object().SetPosition(muzzle->Position());
    bullet.Object().SetActive(true);
    bullet.Release(target);
}

void TowerAttackable::EnableEventTower() {
    _enemies.clear();
    // The lowering of an earlier raid ends first: its end step restarts the bob, which the rise must not fight.
    sequence.Kill();
    if (_crystalBob) _crystalBob->StopAnimation();
    if (_particle) _particle->SetActive(true);
    sequence = Tweens::NewSequence(*this);
    if (_modelCrystal) sequence.Append(Tweens::LocalMove(*_modelCrystal, kCrystalRaised, kCrystalMoveSeconds));
    sequence.OnKill([this] { OnTower(); });
}

void TowerAttackable::DisableEventTower() {
    if (_particle) _particle->SetActive(false);
    // A rise still running ends now, so the tower shoots as a level-1 tower while it goes down.
    sequence.Kill();
    sequence = Tweens::NewSequence(*this);
    if (_modelCrystal) sequence.Append(Tweens::LocalMove(*_modelCrystal, kCrystalLowered, kCrystalMoveSeconds));
    sequence.OnKill([this] { OffTower(); });
}

void TowerAttackable::OnTower() {
    SetRange(kCrystalRange);
    _currentLvl = 1;
}

void TowerAttackable::OffTower() {
    _damage = 0;
    SetRange(0);
    _currentLvl = 0;
    if (_crystalBob) {
        _crystalBob->SetEnabled(true);
        _crystalBob->StartAnimation();
    }
}
