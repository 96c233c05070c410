/*
 * Runs one wave from its first raider to the end of the raid. Init resets the wave's state and
 * starts the Spawning routine, which takes raiders from the pool, places them and sends them off
 * at intervals. Taking a raider raises the alive count and releasing one lowers it. The raid ends
 * when that count is zero and spawning is over, so either the last release or the end of the
 * routine calls EndRaid.
 */
#include "combat/Raid.h"

#include "characters/CharactersContainer.h"
#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "combat/FightDetectionCollider.h"
#include "combat/RaidContainer.h"
#include "combat/SpellButtonsContainer.h"
#include "combat/TowerAttackable.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/AudioManager.h"
#include "frame/CanvasUIScreens.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"

namespace {

constexpr float kSpawnInterval = 0.5f;                     // seconds between two raiders
constexpr int kSpawnSpreadFrom = -3, kSpawnSpreadEnd = 2;  // metres around a spawn point, upper end left out
constexpr int kRunSpreadFrom = -2, kRunSpreadEnd = 1;      // metres around a rally point, upper end left out
constexpr float kDetectionRise = 2;                        // raiders see twice as far as wanderers

// Shifts a point by whole metres on the ground plane. From -3 to 2 the draws are -3, -2, -1, 0 and
// 1; height stays as it was.
Vec3 Spread(Vec3 point, int from, int end) {
    const int x = Random::IntExclusive(from, end);
    const int z = Random::IntExclusive(from, end);
    return point + Vec3{static_cast<float>(x), 0, static_cast<float>(z)};
}

}  // namespace

void Raid::Init(RaidContainer& container, float subtractingDelay) {
    // The container and the flags are set before the routine starts, as the routine uses the
    // container for its first raider.
    _raidContainer = container;
    _activeEnemies.clear();
    _aliveEnemiesCount = 0;
    _isRunning = true;
    _isSpawning = true;
    StartRoutine(Spawning(subtractingDelay));
}

Routine Raid::Spawning(float subtractingDelay) {
    _activeEnemies.clear();
    if (!_pool) {
        _pool = std::make_unique<Pool<Enemy>>([this]() -> Enemy& { return SpawnEnemy(); },
                                              [this](Enemy& enemy) { OnEnemyEnable(enemy); },
                                              [this](Enemy& enemy) { OnReleaseEnemy(enemy); });
    }
    // The counter is a member because SpawnEnemy reads it to pick the template when the pool has
    // to make a copy.
    for (_currentRaidID = 0; _currentRaidID < static_cast<int>(Content.size()); ++_currentRaidID) {
        for (int i = 0; i < Content[_currentRaidID].Count; ++i) {
            Enemy& enemy = _pool->Get();
            _activeEnemies.emplace_back(enemy);
            ++_aliveEnemiesCount;
            // The wrap comes before the use: with three points the index runs 0, 1, 2, and 3 turns
            // back to 0. Both lists need at least one point, since at() throws on an empty one.
            if (_currentSpawnPointID >= static_cast<int>(SpawnPoints.size())) _currentSpawnPointID = 0;
            if (_currentRunPointID >= static_cast<int>(RunPoints.size())) _currentRunPointID = 0;
            enemy.Object().SetPosition(
                Spread(SpawnPoints.at(_currentSpawnPointID++)->Position(), kSpawnSpreadFrom, kSpawnSpreadEnd));
            const Vec3 runPoint = Spread(RunPoints.at(_currentRunPointID++)->Position(), kRunSpreadFrom, kRunSpreadEnd);
            enemy.GoToRaid(*_raidContainer, runPoint, subtractingDelay);
            co_await Seconds{kSpawnInterval};
        }
    }
    // A wave that spawned nobody ends on the next frame, never inside its own start.
    if (_activeEnemies.empty()) co_await Seconds{0};
    // Cleared before the check. If the raiders all fell while the wave was spawning, their
    // releases did not end the raid, so it ends here.
    _isSpawning = false;
    if (_aliveEnemiesCount == 0) EndRaid();
}

Enemy& Raid::SpawnEnemy() {
    Enemy& enemy = Content.at(_currentRaidID).EnemyPrefab(Object());
    enemy.RaidEnemy = true;
    enemy.Init(_pool.get());
    enemy.Activate(true, false);
    // Done when a copy is made and not in OnEnemyEnable, so reuse does not widen the detection
    // again.
    for (FightDetectionCollider* detection : enemy.Object().FindAllInChildren<FightDetectionCollider>(true))
        detection->RiseCollider(kDetectionRise);
    return enemy;
}

void Raid::OnEnemyEnable(Enemy& enemy) {
    enemy.RaidEnemy = true;
    enemy.Init(_pool.get());
    enemy.Activate(true, true);
}

void Raid::OnReleaseEnemy(Enemy& enemy) {
    // The roll keeps the released raider where it was taken; its readers skip the dead.
    enemy.Object().SetActive(false);
    --_aliveEnemiesCount;
    // While the wave still spawns, a raid whose raiders are all down so far is not over: its spawning ends it.
    if (_aliveEnemiesCount == 0 && !_isSpawning) EndRaid();
}

void Raid::EndRaid() {
    // Two paths lead here. The flag lets one call through for each wave, and it is cleared before
    // the other systems are told, so a call coming back from them does nothing.
    if (!_isRunning) return;
    _isRunning = false;
    InstanceCollection* registry = InstanceCollection::Instance;
    if (registry) {
        if (EnemyContainer* enemies = registry->EnemyContainer()) enemies->ResetRaidID();
        if (CharactersContainer* roster = registry->CharactersContainer()) roster->StopRaid();
        if (CanvasUIScreens* screens = registry->CanvasUIScreens()) screens->TurnOnNormalMode();
        if (SpellButtonsContainer* spells = registry->SpellButtonsContainer()) spells->DisableButtons();
        if (GameEventsByTimerModel* events = registry->GameEvents()) events->EnableSpeedAfter();
        if (TowerAttackable* tower = registry->TowerCrystal()) tower->DisableEventTower();
    }
    if (AudioManager* audio = AudioManager::instance) audio->Play("event_end");
    // The container hears last, after the other systems have left raid mode.
    if (RaidContainer* container = _raidContainer) container->StopRaid();
}
