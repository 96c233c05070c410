#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The reward dispatcher: pays the reward selected by `rewardType` when a rewarded advertisement is asked for.
class RewardManager : public Component {
public:
    static inline Ref<RewardManager> instance;

    /// The code of the reward to pay next; 11 is a level of the buff-price discount.
    int rewardType = 0;

    // Pays the selected reward at once, counted as one watched advertisement; comes with the rewards.
    void ShowRewardedAd(const std::string& /*placement*/) {}
};
