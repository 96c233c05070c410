#pragma once

#include "platform/scene/Component.h"

/// The summon reward offer: a new character for watching an advertisement.
class RewardGetNewChar : public Component {
public:
    static inline Ref<RewardGetNewChar> instance;

    /// Recounts the offer from the roster's size. Empty until the rewards are built.
    void CountCharsByContainer() {}
    /// Summons the temporary characters. Empty until the boosts are built.
    void GetReward() {}
};
