#pragma once

#include "economy/ResourceType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// The joystick scene's totals of what the hero has gathered, by resource type. Nothing is saved or spent.
class ResourceContainer : public Component {
public:
    /// The type and its new total; 0 for a type that has no total.
    Event<ResourceType, int> OnAmountChanged;

    /// Every node below it counts here.
    void Init();
    void ChangeAmount(ResourceType type, int count);
    int Total(ResourceType type) const;

private:
    void OnDestroy() override { OnAmountChanged.Clear(); }
    int* TotalOf(ResourceType type);

    int _treeCount = 0;
    int _stoneCount = 0;
    int _ironCount = 0;
    int _foodCount = 0;
};
