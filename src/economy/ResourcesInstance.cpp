/*
 * Gives the rest of the game one access point to the main storages and answers lookups by type or
 * by unlocked state. The lists are built afresh from the scene references on each call, with
 * absent storages left out, so callers may dereference the entries.
 */
#include "economy/ResourcesInstance.h"

#include "economy/ResourceStorage.h"
#include "platform/core/Random.h"

void ResourcesInstance::OnCreate() {
    if (Instance && Instance.Get() != this) {
        Object().Destroy();
        // Returning here keeps Instance on the first object.
        return;
    }
    Instance = this;
}

std::vector<ResourceStorage*> ResourcesInstance::GetAllItems() const {
    std::vector<ResourceStorage*> all;
    for (ResourceStorage* storage : {_tree.Get(), _stone.Get(), _food.Get(), _iron.Get()}) {
        if (storage) all.push_back(storage);
    }
    return all;
}

ResourceStorage* ResourcesInstance::GetConcreteStorage(ResourceType type) const {
    for (ResourceStorage* storage : GetAllItems()) {
        if (storage->Type() == type) return storage;
    }
    return nullptr;
}

std::vector<ResourceStorage*> ResourcesInstance::GetAllUnlocked() const {
    std::vector<ResourceStorage*> unlocked;
    for (ResourceStorage* storage : GetAllItems()) {
        if (storage->IsUnlocked()) unlocked.push_back(storage);
    }
    return unlocked;
}

void ResourcesInstance::UnlockNewRes(ResourceType type) {
    if (ResourceStorage* storage = GetConcreteStorage(type)) storage->Unlock();
}

std::vector<ResourceStorage*> ResourcesInstance::GetRandomUnlockedForFlyReward() const {
    std::vector<ResourceStorage*> unlocked;
    // Iron comes before food here, unlike in GetAllItems, so an index into this list does not fit
    // the list from GetAllUnlocked.
    for (ResourceStorage* storage : {_tree.Get(), _stone.Get(), _iron.Get(), _food.Get()}) {
        if (storage && storage->IsUnlocked()) unlocked.push_back(storage);
    }
    return unlocked;
}

ResourceStorage* ResourcesInstance::GetRandomUnlocked() const {
    const std::vector<ResourceStorage*> unlocked = GetAllUnlocked();
    if (unlocked.empty()) return nullptr;
    // IntInclusive can return both ends, hence size - 1: three unlocked storages give 0 to 2. The
    // empty check above prevents a range of 0 to -1.
    return unlocked[static_cast<std::size_t>(Random::IntInclusive(0, static_cast<int>(unlocked.size()) - 1))];
}
