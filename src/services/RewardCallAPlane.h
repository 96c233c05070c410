#pragma once

#include "platform/scene/Component.h"

/// The call-a-plane reward offer: a plane with a random cargo for watching an advertisement.
class RewardCallAPlane : public Component {
public:
    /// Draws a new offer for the current territory level. Empty until the rewards are built.
    void RandomRewardGenerate() {}
};
