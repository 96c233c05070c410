/*
 * Turns the territory level into crate amounts and builds the plane's offer from them. The saved
 * level selects a row, a random amount is drawn from it, and the resource's share and the optional
 * buff then scale the amount. The offer takes food from one table and everything else from the
 * other.
 */
#include "events/GenerateTableDrop.h"

#include <stdexcept>
#include <string>

#include "economy/BuffsForGems.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"

namespace {

// Shares of a roll that stone and iron crates hold, being the rarer loads.
constexpr float kStoneShare = 0.8f;
constexpr float kIronShare = 0.5f;

float AirDropMultiplier() {
    InstanceCollection* registry = InstanceCollection::Instance;
    BuffsForGems* buffs = registry ? registry->BuffsForGems().Get() : nullptr;
    return buffs ? buffs->AirDropBuff() : 1.f;
}

}  // namespace

const TableRewardAirDrop& GenerateTableDrop::GetRewardRow(int level) const {
    if (TableRewards.empty()) throw std::logic_error("a crate's amount table has no rows");
    // Compares the level with the number of rows: with 5 rows, level 7 takes the last one. Levels
    // up to the row count need a row of their own, or the lookup throws.
    if (static_cast<int>(TableRewards.size()) < level) return TableRewards.back();
    for (const TableRewardAirDrop& row : TableRewards) {
        if (row._terLvl == level) return row;
    }
    throw std::logic_error("a crate's amount table has no row for territory level " + std::to_string(level));
}

int GenerateTableDrop::GetAmountReward(ResourceType type) const {
    const TableRewardAirDrop& row = GetRewardRow(Prefs::GetInt(FadingManager::kLevelKey, 1));
    int amount = Random::IntInclusive(row._minDrop, row._maxDrop);
    if (type == ResourceType::Stone) amount = RoundToInt(kStoneShare * static_cast<float>(amount));
    if (type == ResourceType::Iron) amount = RoundToInt(kIronShare * static_cast<float>(amount));
    // The share is rounded first and the buffed amount is cut afterwards: 16 stone gives 12.8, so
    // 13, and a multiplier of 1.5 makes that 19.5, so 19.
    if (_useBuffMulti) amount = TruncateToInt(AirDropMultiplier() * static_cast<float>(amount));
    return amount;
}

std::vector<AirDropReward> DrawPlaneOffer(const GenerateTableDrop* resources, const GenerateTableDrop* food) {
    std::vector<AirDropReward> offer;
    ResourcesInstance* storages = ResourcesInstance::Instance;
    if (!storages) return offer;
    for (ResourceStorage* storage : storages->GetRandomUnlockedForFlyReward()) {
        const ResourceType type = storage->Type();
        const GenerateTableDrop* table = type == ResourceType::Food ? food : resources;
        // A missing table still leaves an entry with amount 0, so the offer has one entry for each
        // storage drawn.
        offer.emplace_back(storage->Icon(), table ? table->GetAmountReward(type) : 0, type);
    }
    return offer;
}
