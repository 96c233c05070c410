#pragma once

#include "platform/scene/Component.h"

/// The double-speed reward button: the characters' speed boost for watching an advertisement.
class RewardX2Speed : public Component {
public:
    /// Starts the boost. Empty until the boosts are built.
    void GetReward() {}
};
