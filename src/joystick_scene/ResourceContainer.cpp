/*
 * Init hands this container to the nodes below it, and ChangeAmount then adds to the total of the
 * given type and announces the result.
 */
#include "joystick_scene/ResourceContainer.h"

#include "joystick_scene/KestCollectableResource.h"

void ResourceContainer::Init() {
    for (KestCollectableResource* node : Object().FindAllInChildren<KestCollectableResource>(true)) {
        node->_resourceContainer = *this;
    }
}

// The one mapping from type to field, used for reading and writing; null marks a type without a
// total.
int* ResourceContainer::TotalOf(ResourceType type) {
    switch (type) {
        case ResourceType::Tree: return &_treeCount;
        case ResourceType::Stone: return &_stoneCount;
        case ResourceType::Food: return &_foodCount;
        case ResourceType::Iron: return &_ironCount;
        default: return nullptr;
    }
}

int ResourceContainer::Total(ResourceType type) const {
    const int* total = const_cast<ResourceContainer*>(this)->TotalOf(type);
    return total ? *total : 0;
}

void ResourceContainer::ChangeAmount(ResourceType type, int count) {
    int* total = TotalOf(type);
    if (total) *total += count;
    // Raised after the addition, so listeners receive the new total, not the change.
    OnAmountChanged.Raise(type, total ? *total : 0);
}
