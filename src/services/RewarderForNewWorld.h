#pragma once

#include "platform/scene/Component.h"

class OpenCloseSelf;

/// The one-time gift on arriving in a new world: keys, gems and a crate of food, claimed from its own window.
class RewarderForNewWorld : public Component {
public:
    /// The map whose gift was last claimed.
    static constexpr const char* kRewardGivenKey = "newWorldRewardGiven";
    /// What the gift is multiplied by; below 1 it counts as 1.
    static constexpr const char* kMultiplierKey = "newWoldRewardMultiplier";

    // Set by the scene.
    Ref<OpenCloseSelf> _rewardWindow;
    int _keys = 100;
    int _gems = 500;
    int _food = 100;

    /// Shows the window when this map's gift has not been claimed yet.
    void TryShowNewWorldReward();
    /// The window's claim button: pays the gift, marks this map's as claimed and closes the window.
    void GetReward();

protected:
    void OnStart() override { TryShowNewWorldReward(); }
};
