#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// One row of a reward table: the range of a wave's total value and of its pickups, both ends included.
struct RewardChestRow {
    int LVL = 1;  // the territory level the row is for
    Vec2 Reward{0};
    Vec2 Gems{0};
};

/// The gem rewards of chests and gem waves, by territory level.
class ChestRewardTable : public Component {
public:
    // Set by the scene.
    std::vector<RewardChestRow> _rows;

    /// The number of pickups of one wave.
    int GemsInWave() const;
    /// The total value of one wave.
    int GetRandomReward() const;
    /// The row of the territory level: the one for that level, the last above the table, and for a level the table
    /// misses the nearest lower row (the first when there is none lower). Null for an empty table.
    const RewardChestRow* CurrentRow() const;
};
