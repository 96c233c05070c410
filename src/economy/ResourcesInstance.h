#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

class ResourceStorage;
enum class ResourceType : int;

/// The scene's four main storages, walked in the order Tree, Stone, Food, Iron. The first one created is the instance;
/// a later one destroys its own object.
class ResourcesInstance : public Component {
public:
    static inline Ref<ResourcesInstance> Instance;

    /// The first storage of that type, or null (there is none for `None`).
    ResourceStorage* GetConcreteStorage(ResourceType type) const;
    /// The unlocked storages, Tree, Stone, Food, Iron. Asked anew on every call, so a storage unlocked in between is
    /// in.
    std::vector<ResourceStorage*> GetAllUnlocked() const;
    /// The storage of that type unlocks for the rest of the scene.
    void UnlockNewRes(ResourceType type);
    /// The unlocked storages with food last: Tree, Stone, Iron, Food. The callers pick from it.
    std::vector<ResourceStorage*> GetRandomUnlockedForFlyReward() const;
    /// One unlocked storage chosen at random, or null.
    ResourceStorage* GetRandomUnlocked() const;
    /// The four storages in order (absent ones left out).
    std::vector<ResourceStorage*> GetAllItems() const;
    /// Does nothing: a storage grows through its craft's levels (`ResourceStorage::UpgradeStorage`).
    void LevelUpResourceStorage(ResourceType /*type*/) {}

    ResourceStorage* Tree() const { return _tree; }
    ResourceStorage* Stone() const { return _stone; }
    ResourceStorage* Food() const { return _food; }
    ResourceStorage* Iron() const { return _iron; }

    // Set in the scene.
    Ref<ResourceStorage> _tree;
    Ref<ResourceStorage> _stone;
    Ref<ResourceStorage> _food;
    Ref<ResourceStorage> _iron;

protected:
    void OnCreate() override;
};
