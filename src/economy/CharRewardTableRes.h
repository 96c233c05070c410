#pragma once

#include <vector>

#include "platform/scene/Template.h"

class CurrencyLoot;

/// One row of a loot table: the chance of each loot currency and the worth of one pickup, at one territory level.
struct RewardRowChar {
    int Chance = 0;    // percent
    int ValueMin = 0;  // the worth of one pickup, ValueMax excluded
    int ValueMax = 0;
    int QuantityItemsMin = 0;  // read by no spawn
    int QuantityItemsMax = 0;
    float TimeMin = 0;  // seconds between a chest's loot waves
    float TimeMax = 0;
};

/// The loot currencies that a chest, the cave or a party site drops, by territory level.
class CharRewardTableRes : public Component {
public:
    // Set by the scene.
    bool _disable = false;                   // a table that never spawns
    std::vector<RewardRowChar> _rewardList;  // row 0 for level 1

    /// The chest's spawn flag: chest loot comes only while it is set. Only the chest writes it.
    bool _isSpawnTime = false;

    /// Each loot currency passes its chance on its own: 0 to 4 pickups.
    void SpawnLootFromChests(Vec3 position);
    /// One loot pickup of any currency, thrown as inside the cave.
    void SpawnLootFromCave(Vec3 position);
    /// One loot pickup of any currency, worth `value`.
    void SpawnLootFromPartyRuines(Vec3 position, int value);
    /// The row of the territory level; the last row above the table.
    const RewardRowChar& CurrentRow() const;
    /// The chance in percent of one currency from a chest, with the gem buff's multiplier.
    static int ChestChance(float multiplier, int rowChance);

protected:
    void OnStart() override;

private:
    std::vector<const Template<CurrencyLoot>*> _lootList;
};
