#pragma once

#include <vector>

#include "events/Explorer.h"

class CharRewardTableRes;

/// The excavation's show is the digging itself: the diggers ask it how long a dig lasts and when its find comes, and
/// it drops the find. It only ends the music and gives back the speed when the time is up.
class ExcavationExplorer : public Explorer {
public:
    // Set by the scene.
    std::vector<RewardPartyRow> _rewardRows;  // one per territory level from 1; only the values are read
    Vec2 _mixMaxTimeAction{6, 8};             // seconds: the range of a dig's length
    Vec2 _mixMaxTimeSpawnGem{1, 2};           // seconds: how long before a dig's end its find comes
    Ref<CharRewardTableRes> _charLoot;
    int _chanceGem = 70;

    void StartCurrentEvent(int durationEvent) override;
    float GetRandomTime() override { return RandomIn(_mixMaxTimeAction); }
    float GetRandomTimeSpawnGem() override { return RandomIn(_mixMaxTimeSpawnGem); }
    void SpawnGem(Vec3 position) override;

private:
    static float RandomIn(Vec2 range);
    Routine EndAfter(int durationEvent);
};
