#pragma once

#include <vector>

#include "events/AirDrop.h"
#include "platform/scene/Component.h"

/// One row of a crate's amount table: the range of amounts, both ends included, at a territory level.
struct TableRewardAirDrop {
    int _terLvl = 1;
    int _minDrop = 0;
    int _maxDrop = 0;
};

/// How much of a resource a crate holds at the current territory level. Every maker of a crate holds its own.
class GenerateTableDrop : public Component {
public:
    // Set by the scene: a row for every level from 1 up to the number of rows.
    bool _useBuffMulti = false;
    std::vector<TableRewardAirDrop> TableRewards;

    /// A random amount of `type` from the current level's row: stone is 0.8 of a roll and iron half of it, and the
    /// gem buff of crate size multiplies it when `_useBuffMulti` is set.
    int GetAmountReward(ResourceType type) const;
    /// The row of `level`; the last one above the table's end. A missing row is a content error.
    const TableRewardAirDrop& GetRewardRow(int level) const;
};

/// A plane's offer: one reward for each unlocked storage that a plane may carry, in their order, each sized by `food`
/// for the food and by `resources` for the rest (0 without a table).
std::vector<AirDropReward> DrawPlaneOffer(const GenerateTableDrop* resources, const GenerateTableDrop* food);
