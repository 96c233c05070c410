#pragma once

#include <vector>

#include "platform/scene/Component.h"

class UpgradeFoodStatsView;

/// Redraws the food-upgrade views each time their window opens.
class UnblockButtonsFood : public Component {
public:
    // Set by the scene.
    std::vector<Ref<UpgradeFoodStatsView>> _foodsBtns;

private:
    void OnEnable() override;
};
