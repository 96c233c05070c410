#pragma once

#include <vector>

#include "events/Explorer.h"

class CharRewardTableRes;

/// The party's show: the bonfire is lit and fireworks go up while the band dances, each dancer dropping a gem or a
/// loot item now and then.
class PartyExplorer : public Explorer {
public:
    // Set by the scene.
    Ref<SceneObject> _bonfire;
    Ref<SceneObject> _firework;
    Ref<CharRewardTableRes> _charLoot;
    int _chanceGem = 70;                           // a dropped find is a gem for a draw of 1-99 below this
    std::vector<RewardPartyRow> _rewardPartyRows;  // one per territory level from 1

    void StartCurrentEvent(int durationEvent) override;
    /// Seconds between a dancer's finds: from the row's lower end + 1 to its upper end.
    float GetRandomTime() override;
    void SpawnGem(Vec3 position) override;

    bool IsPlaying() const { return _eventPlaying; }

private:
    Routine Party(int durationEvent);
    Routine Fireworks();

    bool _eventPlaying = false;
};
