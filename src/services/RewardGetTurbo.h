#pragma once

#include "platform/scene/Component.h"

/// The turbo boost, bought for gems. Its button is revealed as the tutorial ends.
class RewardGetTurbo : public Component {
public:
    /// The turbo of the running map; the tutorial reveals its button through it.
    static inline Ref<RewardGetTurbo> instance;

    /// Reveals the turbo button for good. Empty until the boosts are built.
    void ShowBtn() {}
};
