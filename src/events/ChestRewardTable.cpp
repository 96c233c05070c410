#include "events/ChestRewardTable.h"

#include "frame/FadingManager.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"

namespace {

/// From the least to one past the most, truncated: the upper end itself comes only when the draw hits it exactly.
int Draw(Vec2 range) { return static_cast<int>(Random::Float(range.x, range.y + 1)); }

}  // namespace

const RewardChestRow* ChestRewardTable::CurrentRow() const {
    if (_rows.empty()) return nullptr;
    const int level = Prefs::GetInt(FadingManager::kLevelKey, 1);
    if (level >= static_cast<int>(_rows.size())) return &_rows.back();
    const RewardChestRow* nearestLower = nullptr;
    for (const RewardChestRow& row : _rows) {
        if (row.LVL == level) return &row;
        if (row.LVL < level && (!nearestLower || row.LVL > nearestLower->LVL)) nearestLower = &row;
    }
    return nearestLower ? nearestLower : &_rows.front();
}

int ChestRewardTable::GemsInWave() const {
    const RewardChestRow* row = CurrentRow();
    return row ? Draw(row->Gems) : 0;
}

int ChestRewardTable::GetRandomReward() const {
    const RewardChestRow* row = CurrentRow();
    return row ? Draw(row->Reward) : 0;
}
