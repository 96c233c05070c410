/*
 * Shares a raid's storages out among its raiders in turn, with counts and a cursor that
 * `StartRaid` resets and `GetStorageToRaid` moves on.
 */
#include "combat/RaidContainer.h"

#include "combat/Raid.h"
#include "combat/StorageRaidCount.h"
#include "economy/ResourceStorage.h"

void RaidContainer::StartRaid(int id) {
    _currentStorageID = 0;
    // Sized before the raid's `Init`, which receives this container: `GetStorageToRaid` reads the
    // counts with `at`, which throws when one is missing.
    _enemiesOnStorageCounts.assign(_storages.size(), 0);
    for (const Ref<ResourceStorage>& storage : _storages)
        if (ResourceStorage* kept = storage) kept->StartRaid(_subtractingDelay);
    _raids.at(id)->Init(*this, _subtractingDelay);
}

const std::vector<Ref<Enemy>>& RaidContainer::GetRaidEnemies(int raidID) const {
    return _raids.at(raidID)->ActiveEnemies();
}

ResourceStorage* RaidContainer::GetStorageToRaid(const Template<SceneObject>** resourcePrefab) {
    if (resourcePrefab) *resourcePrefab = nullptr;
    const int count = static_cast<int>(_storages.size());
    // One lap at most. With three storages and the cursor at 2 it tries 2, 0 and 1, then gives up;
    // after a hit at 2 the next raider starts from 0.
    for (int tries = 0; tries < count; ++tries) {
        if (_currentStorageID >= count) _currentStorageID = 0;
        const int at = _currentStorageID++;
        ResourceStorage* storage = _storages[at];
        if (!storage || _enemiesOnStorageCounts.at(at) >= _maxEnemyCountToStorage) continue;
        if (storage->SubtractCountToRaid() <= 0) continue;
        ++_enemiesOnStorageCounts[at];
        const auto type = static_cast<std::size_t>(storage->Type());
        if (resourcePrefab && type < _resourcePrefabs.size() && _resourcePrefabs[type])
            *resourcePrefab = &_resourcePrefabs[type];
        return storage;
    }
    return nullptr;
}

void RaidContainer::StopRaid() {
    for (const Ref<ResourceStorage>& storage : _storages)
        if (ResourceStorage* kept = storage)
            if (StorageRaidCount* counter = kept->_raidCountUI) counter->Disable();
}
