/*
 * Waits a second after being enabled, then listens for started interstitials and answers each with
 * a routine. The routine asks the reward table for a gem count and a total and hands both to the
 * shared loot spawner.
 */
#include "economy/CrystallGemsSpawner.h"

#include "economy/LootSpawner.h"
#include "events/ChestRewardTable.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"

namespace {

constexpr float kListenDelay = 1;  // seconds after enabling
constexpr float kSpread = 7;
constexpr float kHeight = 2;

}  // namespace

void CrystallGemsSpawner::OnEnable() {
    _listenLater = After(kListenDelay, [this] {
        if (EventManager::Instance) EventManager::Instance->OnInterStarted.Add(this, &CrystallGemsSpawner::SpawnGems);
    });
}

void CrystallGemsSpawner::OnDisable() {
    // Killed first, so that a component disabled within that second isn't subscribed afterwards by
    // the pending callback.
    _listenLater.Kill();
    if (EventManager::Instance) EventManager::Instance->OnInterStarted.Remove(this, &CrystallGemsSpawner::SpawnGems);
}

void CrystallGemsSpawner::SpawnGems() { StartRoutine(ThrowWave()); }

Routine CrystallGemsSpawner::ThrowWave() {
    InstanceCollection* registry = InstanceCollection::Instance;
    // Checked before the table is asked, so no reward is drawn for a wave that can't be thrown.
    if (!registry || !registry->LootSpawner()) co_return;
    const int quantity = _rewardTable->GemsInWave();
    const int total = _rewardTable->GetRandomReward();
    registry->LootSpawner()->SpawnGem(quantity, _spawnPoint->Position(), kSpread, total, false, kHeight);
    co_return;
}
