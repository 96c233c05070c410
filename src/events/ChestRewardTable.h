#pragma once

#include "platform/scene/Component.h"

/// The gem rewards of chests and gem waves, by territory level.
class ChestRewardTable : public Component {
public:
    // The number of gem pickups of one wave; none until the chests come.
    int GemsInWave() const { return 0; }
    // The total gem value of one wave; none until the chests come.
    int GetRandomReward() const { return 0; }
};
