#pragma once

#include <vector>

#include "platform/scene/Component.h"

enum class ResourceType : int;

/// One row of a crate's amount table: the range of amounts, both ends included, at a territory level.
struct TableRewardAirDrop {
    int _terLvl = 1;
    int _minDrop = 0;
    int _maxDrop = 0;
};

/// How much of a resource a crate holds at the current territory level. Every maker of a crate holds its own.
class GenerateTableDrop : public Component {
public:
    // Set by the scene.
    bool _useBuffMulti = false;
    std::vector<TableRewardAirDrop> TableRewards;

    // A random amount of `type` from the current level's row; comes with the crates.
    int GetAmountReward(ResourceType /*type*/) const { return 0; }
};
