#pragma once

#include <vector>

#include "events/InteractiveEvent.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class CharRewardTableRes;

/// One territory level's row of the party's and the excavation's drops.
struct RewardPartyRow {
    int MinValueGem = 0;  // the value of one drop, both ends included
    int MaxValueGem = 0;
    float MinRandomTimer = 0;  // seconds: the range of the party's gem timer
    float MaxRandomTimer = 0;
};

/// The show of an explorer site once the band stands at its start points: particles, the end of the music, the gems
/// and the loot. The participants ask it for their dig and gem times and let it drop their finds.
class Explorer : public Component {
public:
    /// Cave, Party or Excavations.
    InteractiveEvent EventType = InteractiveEvent::Cave;

    /// Runs the show for `durationEvent` seconds.
    virtual void StartCurrentEvent(int durationEvent) = 0;
    /// Seconds: the party's gem timer, or the length of one dig.
    virtual float GetRandomTime() { return 0; }
    /// Seconds before a dig's end at which its find comes.
    virtual float GetRandomTimeSpawnGem() { return 0; }
    /// One find dropped at `position`.
    virtual void SpawnGem(Vec3 /*position*/) {}

    /// The row of the saved territory level; the last row above the table. Null for an empty table.
    static const RewardPartyRow* CurrentRow(const std::vector<RewardPartyRow>& rows);

protected:
    /// The show's time is up: its music stops and the band's speed boost comes back.
    static void EndShow(const char* music);
    /// The value of one find at the saved level, both ends of the row included.
    static int GetRandomCost(const std::vector<RewardPartyRow>& rows);
    /// A gem (`chanceGem` in 99) or a loot item, each of a value drawn from the rows: the party's and the dig's find.
    static void DropFind(Vec3 position, int chanceGem, const std::vector<RewardPartyRow>& rows,
                         CharRewardTableRes* loot);
};
