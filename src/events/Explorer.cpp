/*
 * Holds what the shows share: picking the reward row for the saved level, drawing a find's value
 * from it, dropping the find, and closing the show.
 */
#include "events/Explorer.h"

#include "economy/CharRewardTableRes.h"
#include "economy/LootSpawner.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/AudioManager.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr float kFindSpread = 6.01f;  // the sideways push of a dropped gem
constexpr float kFindHeight = 10;     // its upward push

}  // namespace

// Clamps the level to the table: with 3 rows, level 2 gives the second row, level 5 the last and
// level 0 the first.
const RewardPartyRow* Explorer::CurrentRow(const std::vector<RewardPartyRow>& rows) {
    if (rows.empty()) return nullptr;
    const int level = Prefs::GetInt(FadingManager::kLevelKey, 1);
    if (level < 1) return &rows.front();
    if (level <= static_cast<int>(rows.size())) return &rows[level - 1];
    return &rows.back();
}

int Explorer::GetRandomCost(const std::vector<RewardPartyRow>& rows) {
    const RewardPartyRow* row = CurrentRow(rows);
    // An empty table makes the find worth 0.
    return row ? Random::IntInclusive(row->MinValueGem, row->MaxValueGem) : 0;
}

void Explorer::DropFind(Vec3 position, int chanceGem, const std::vector<RewardPartyRow>& rows,
                        CharRewardTableRes* loot) {
    // With a chance of 70, draws of 1 to 69 give a gem and higher ones loot. The kinds don't
    // replace each other: a gem draw without a spawner drops nothing.
    if (Random::IntExclusive(1, 100) < chanceGem) {
        LootSpawner* spawner =
            InstanceCollection::Instance ? InstanceCollection::Instance->LootSpawner().Get() : nullptr;
        if (spawner) spawner->SpawnGem(1, position, kFindSpread, GetRandomCost(rows), false, kFindHeight);
    } else if (loot) {
        loot->SpawnLootFromPartyRuines(position, GetRandomCost(rows));
    }
}

void Explorer::EndShow(const char* music) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->Stop(music);
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    // Gives back the speed that the site's InitEvent took away with DisableSpeedForEvent.
    if (GameEventsByTimerModel* events = registry ? registry->GameEvents().Get() : nullptr) events->EnableSpeedAfter();
}
