#pragma once

#include <vector>

#include "platform/scene/Component.h"

class ResourceStorage;
class UpgradeFoodStatsView;

/// The red dot on the food-upgrade window's button: shown when the food storage is full while some upgrade is still
/// for sale, hidden when an upgrade is bought or food is spent on a pet.
class RedDotUpgrade : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> _redDot;
    std::vector<Ref<UpgradeFoodStatsView>> _foodViews;

    void TryToEnableRedDot(ResourceStorage& storage);
    void DisableRedDot();

private:
    void OnStart() override;
    void OnDisable() override;
    void Follow();

    Ref<ResourceStorage> _storage;
    bool _following = false;
};
