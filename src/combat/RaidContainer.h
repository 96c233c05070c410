#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Enemy;
class Raid;
class ResourceStorage;

/// The colony's raids: it arms the storages when a raid starts, hands each raider a storage to plunder, at most a few
/// raiders to one storage, and hides the storages' counters when the raid is over.
class RaidContainer : public Component {
public:
    void StartRaid(int id);
    /// The roll of raid `raidID`: every raider its last wave took.
    const std::vector<Ref<Enemy>>& GetRaidEnemies(int raidID) const;
    /// The next storage, from the cursor on, with room for a raider and something to lose, and the loot a raider
    /// carries from it (none for a type without one); none when every storage is full or empty.
    ResourceStorage* GetStorageToRaid(const Template<SceneObject>** resourcePrefab);
    void StopRaid();

    float SubtractingDelay() const { return _subtractingDelay; }

    // Set in the scene.
    int _maxEnemyCountToStorage = 3;
    /// Seconds between two takes from a storage, and between two loots a raider shows.
    float _subtractingDelay = 1;
    std::vector<Ref<ResourceStorage>> _storages;
    /// The loot a raider carries, by resource type: wood, stone, food, iron.
    std::vector<Template<SceneObject>> _resourcePrefabs;
    std::vector<Ref<::Raid>> _raids;

private:
    std::vector<int> _enemiesOnStorageCounts;
    int _currentStorageID = 0;
};
