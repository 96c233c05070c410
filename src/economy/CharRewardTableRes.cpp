/*
 * Rolls loot from the row of the saved territory level and hands each pickup to the shared
 * spawner. The currency list is fetched once at start, so the spawn methods depend on that having
 * run. A chest tests each currency separately, while the other two sources pick a single one, and
 * the party site brings its own value instead of reading a row.
 */
#include "economy/CharRewardTableRes.h"

#include "economy/BuffsForGems.h"
#include "economy/LootSpawner.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"

namespace {

InstanceCollection* Registry() { return InstanceCollection::Instance; }

LootSpawner& Spawner() { return *Registry()->LootSpawner(); }

float ChestMultiplier() {
    const BuffsForGems* buffs = Registry() ? Registry()->BuffsForGems().Get() : nullptr;
    return buffs ? buffs->_chestChanceBuff : 1;
}

}  // namespace

void CharRewardTableRes::OnStart() { _lootList = Spawner().GetLootList(); }

int CharRewardTableRes::ChestChance(float multiplier, int rowChance) {
    // The cast drops the fraction: 1.5 x 15 = 22.5 gives 22.
    return static_cast<int>(multiplier * static_cast<float>(rowChance));
}

const RewardRowChar& CharRewardTableRes::CurrentRow() const {
    const int level = Prefs::GetInt(FadingManager::kLevelKey, 1);
    const int rows = static_cast<int>(_rewardList.size());
    // With 5 rows, level 8 is held at 5 and reads index 4. The table needs at least one row,
    // because clamp requires a lower bound no greater than the upper.
    return _rewardList.at(static_cast<std::size_t>(std::clamp(level, 1, rows) - 1));
}

void CharRewardTableRes::SpawnLootFromChests(Vec3 position) {
    if (_disable) return;
    const RewardRowChar& row = CurrentRow();
    const int chance = ChestChance(ChestMultiplier(), row.Chance);
    for (const Template<CurrencyLoot>* item : _lootList) {
        const int draw = Random::IntInclusive(0, 99);
        // A chance of 30 passes on draws 0 to 29; 0 never passes the draw, and 100 or more always
        // does.
        if (draw < chance && _isSpawnTime) {
            Spawner().SpawnItem(*item, position, 1, Random::IntExclusive(row.ValueMin, row.ValueMax));
        }
    }
}

void CharRewardTableRes::SpawnLootFromCave(Vec3 position) {
    if (_disable) return;
    const RewardRowChar& row = CurrentRow();
    const Template<CurrencyLoot>& item = *Random::Pick(_lootList);
    Spawner().SpawnItem(item, position, 1, Random::IntExclusive(row.ValueMin, row.ValueMax), true);
}

void CharRewardTableRes::SpawnLootFromPartyRuines(Vec3 position, int value) {
    if (_disable) return;
    Spawner().SpawnItem(*Random::Pick(_lootList), position, 1, value);
}
