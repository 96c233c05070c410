#pragma once

#include "platform/scene/Component.h"

/// The list of achievements and their rules.
class AchiveListModel : public Component {
public:
    /// Pays every reached level not yet collected at double gems. Empty until the achievements are built.
    void DoubleRewardGemsAds() {}
};
