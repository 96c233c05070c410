#pragma once

#include "platform/scene/Component.h"

/// The earnings of the time away, offered when the game comes back.
class OfflineReward : public Component {
public:
    /// Takes now as the moment the time away is counted from. Empty until the offline earnings are built.
    void UpdateLastSessionTime() {}
    /// Pays the offline screen's extra drop as a crate. Empty until the offline earnings are built.
    void ClaimAdditionalRewardAsDrop() {}
};
