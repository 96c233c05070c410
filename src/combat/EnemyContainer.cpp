/*
 * Decides which of the scene's enemies are about and starts raids and boss fights, all by the
 * saved territory level. The level is turned into a band, and the band picks a wandering group, a
 * night group or a raid. Enabling builds the pools and clears the shown flags before it shows a
 * group, then listens for level-ups until the container is disabled. Enemies enter and leave the
 * active list through separate calls, and the bubble spell's choice of targets reads that list
 * together with the roll of the running raid.
 */
#include "combat/EnemyContainer.h"

#include <algorithm>
#include <stdexcept>

#include "characters/CharactersContainer.h"
#include "combat/BossesContainer.h"
#include "combat/Enemy.h"
#include "combat/IceSpellParticle.h"
#include "combat/ParticlePool.h"
#include "combat/RaidContainer.h"
#include "events/InteractiveEvent.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"

namespace {

int TerritoryLevel() { return Prefs::GetInt(FadingManager::kLevelKey, 1); }

}  // namespace

// Defined here because the header only declares ParticlePool, and a unique_ptr needs the full type
// to delete its object.
EnemyContainer::EnemyContainer() = default;
EnemyContainer::~EnemyContainer() = default;

int EnemyContainer::RaidBand(int level) {
    if (level <= 3) return 0;
    if (level >= 13) return 6;
    return (level - 1) / 2;  // 4 → 1, 5-6 → 2, 7-8 → 3, 9-10 → 4, 11-12 → 5
}

// Level 13 gives raid band 6 but group band 5, so the top two raid bands share one group.
int EnemyContainer::GroupBand(int level) { return std::min(RaidBand(level), 5); }

void EnemyContainer::OnEnable() {
    if (_isTest) return;
    if (_freezeSpellParticle && !_freezeSpellParticlePool) {
        SceneObject* holder =
            InstanceCollection::Instance ? InstanceCollection::Instance->ParticleHandler().Get() : nullptr;
        _freezeSpellParticlePool = std::make_unique<ParticlePool>(_freezeSpellParticle, holder ? *holder : Object());
    }
    // The flags must be cleared before SpawnGroupChanger runs, or it would skip a group marked as
    // shown by an earlier enable.
    activeGroup.assign(_spawnGroup.size(), false);
    activeEventGroup.assign(_eventSpawnGroup.size(), false);
    SpawnGroupChanger();
    if (SceneObject* far = _spawnFarGroup) far->SetActive(true);
    if (InstanceCollection* registry = InstanceCollection::Instance)
        if (FadingManager* fading = registry->FadingManager())
            fading->OnTerrLvlUp.Add(this, &EnemyContainer::SpawnGroupChanger);
    MakePool();
}

void EnemyContainer::OnDisable() {
    if (InstanceCollection* registry = InstanceCollection::Instance)
        if (FadingManager* fading = registry->FadingManager())
            fading->OnTerrLvlUp.Remove(this, &EnemyContainer::SpawnGroupChanger);
}

// Both OnEnable and InitSceneEnemy call this, so either may come first. Later calls keep the first
// pool, because enemies have been given its address.
void EnemyContainer::MakePool() {
    if (_pool) return;
    _pool = std::make_unique<Pool<Enemy>>(
        []() -> Enemy& { throw std::logic_error("the scene enemies' pool makes no enemy"); }, Pool<Enemy>::Step{},
        [](Enemy& enemy) { enemy.Object().SetActive(false); });
}

void EnemyContainer::SpawnGroupChanger() {
    const int level = TerritoryLevel();
    // Level 1 shows no wandering group here; levels 2 and 3 show group 0.
    if (level <= 1) return;
    SetSpawnGroup(GroupBand(level));
}

void EnemyContainer::SetSpawnGroup(int id) { ShowOnce(_spawnGroup, activeGroup, id); }

void EnemyContainer::ActivateEventSpawnGroup() { SetEventSpawnGroup(GroupBand(TerritoryLevel())); }

void EnemyContainer::SetEventSpawnGroup(int id) { ShowOnce(_eventSpawnGroup, activeEventGroup, id); }

void EnemyContainer::DeActivateEventSpawnGroup() {
    for (const Ref<SceneObject>& group : _eventSpawnGroup)
        if (SceneObject* object = group) object->SetActive(false);
}

void EnemyContainer::ShowOnce(std::vector<Ref<SceneObject>>& groups, std::vector<bool>& shown, int id) {
    // A scene with fewer groups than bands keeps its last one for the bands above.
    if (groups.empty()) return;
    // With four groups, id 5 becomes 3, and the flag tested below is the one for the clamped id.
    id = std::clamp(id, 0, static_cast<int>(groups.size()) - 1);
    shown.resize(groups.size(), false);
    if (shown[id]) return;
    for (const Ref<SceneObject>& group : groups)
        if (SceneObject* object = group) object->SetActive(false);
    if (SceneObject* object = groups[id]) object->SetActive(true);
    shown[id] = true;
}

void EnemyContainer::StartRaid() {
    if (InstanceCollection* registry = InstanceCollection::Instance)
        if (CharactersContainer* roster = registry->CharactersContainer()) roster->PrepareForRaid();
    const int band = RaidBand(TerritoryLevel());
    // Set before the raid starts, so that a raid ended at once by its own start leaves no raid running.
    _currentRaid = band;
    _raidContainer->StartRaid(band);
}

void EnemyContainer::ActivateBoss() {
    // A map without boss fights has no boss container: there is nothing to call.
    BossesContainer* bosses = _bossesContainer.Get();
    if (!bosses) return;
    const int level = TerritoryLevel();
    if (Prefs::GetInt(BossesContainer::kBossAliveKey, 0) == 1) {
        bosses->ActivateEvent(InteractiveEvent::Boss, _currentBoss, true);
        return;
    }
    _currentBoss = level;
    bosses->ActivateEvent(InteractiveEvent::Boss, level, false);
}

void EnemyContainer::InitSceneEnemy(Enemy& enemy) {
    MakePool();
    enemy.Init(_pool.get());
    enemy.Activate(true, false);
    enemy.Object().SetParent(Object());
}

void EnemyContainer::AddEnemyToList(Enemy& enemy) {
    if (std::none_of(_activeEnemies.begin(), _activeEnemies.end(),
                     [&](const Ref<Enemy>& kept) { return kept.Get() == &enemy; }))
        _activeEnemies.emplace_back(enemy);
}

void EnemyContainer::RemoveEnemyFromList(Enemy& enemy) {
    // Also drops references whose enemy is gone, so each removal tidies the list.
    std::erase_if(_activeEnemies, [&](const Ref<Enemy>& kept) { return !kept || kept.Get() == &enemy; });
}

std::vector<Enemy*> EnemyContainer::GetEnemiesForBalloonSell() {
    std::vector<Enemy*> targets;
    std::vector<Enemy*> roll;
    if (_currentRaid != -1 && _raidContainer) {
        for (const Ref<Enemy>& kept : _raidContainer->GetRaidEnemies(_currentRaid)) roll.push_back(kept.Get());
        // Steps by place in the roll, not by count of the living: of five raiders, places 0, 2 and
        // 4 are looked at, and a dead one there is not replaced by its neighbour.
        for (std::size_t i = 0; i < roll.size(); i += 2)
            if (roll[i] && roll[i]->IsAlive) targets.push_back(roll[i]);
    }
    std::vector<Enemy*> candidates;
    for (const Ref<Enemy>& kept : _activeEnemies) {
        Enemy* enemy = kept;
        if (!enemy || !enemy->IsAlive || enemy->IsGuarding || enemy->IsBoss()) continue;
        // Raiders passed over above must not get a second chance as wanderers.
        if (std::find(roll.begin(), roll.end(), enemy) != roll.end()) continue;
        if (std::find(targets.begin(), targets.end(), enemy) != targets.end()) continue;
        candidates.push_back(enemy);
    }
    // Rounds up: five candidates give three picks, one gives one, none gives none.
    const std::size_t picks = (candidates.size() + 1) / 2;
    for (std::size_t i = 0; i < picks; ++i) {
        const int at = Random::IntExclusive(0, static_cast<int>(candidates.size()));
        targets.push_back(candidates[at]);
        // Taking the pick out prevents a double choice. There are never more picks than
        // candidates, so the random range is never empty.
        candidates.erase(candidates.begin() + at);
    }
    return targets;
}
