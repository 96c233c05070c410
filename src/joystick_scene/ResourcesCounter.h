#pragma once

#include <string>

#include "economy/ResourceType.h"
#include "platform/scene/Component.h"

class ResourceContainer;
class ResourceStorageView;

/// The four counters of the joystick scene's screen, which show the totals of its resource container.
class ResourcesCounter : public Component {
public:
    // Set by the scene.
    Ref<ResourceStorageView> _treeCounter;
    Ref<ResourceStorageView> _stoneCounter;
    Ref<ResourceStorageView> _ironCounter;
    Ref<ResourceStorageView> _foodCounter;
    std::string _treeIcon;
    std::string _stoneIcon;
    std::string _ironIcon;
    std::string _foodIcon;

    void Init(ResourceContainer& container);
    void AddSubscription(ResourceContainer& container);
    void InitCounters();
    void OnAmountChanged(ResourceType type, int count);
    /// The counter of that type; none for a type without one.
    ResourceStorageView* CounterOf(ResourceType type) const;
};
