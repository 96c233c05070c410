#pragma once

#include <vector>

#include "economy/ResourceType.h"
#include "platform/scene/Component.h"

class CollectableResource;
class IBuild;
enum class TypeFood : int;

/// A food basket on a carrier: its mesh and one model per food kind.
class Basket : public Component {
public:
    /// Shows the basket and the model of that kind.
    void ActivateFood(TypeFood foodType);
    /// Hides the basket and all its kinds.
    void DeactivateFoos();

    Ref<SceneObject> _apples;
    Ref<SceneObject> _fishes;
    Ref<SceneObject> _farm;
    /// The basket's own mesh; the basket's object when the scene sets none.
    Ref<SceneObject> _meshRenderer;

protected:
    void OnCreate() override;
};

/// Shows what a carrier holds: one model per unit of wood, stone or iron, and the basket for food.
class BackpackResourceHandler : public Component {
public:
    void ShowResource(ResourceType type);
    /// For a food node: its kind in the basket.
    void ShowResource(const CollectableResource& resource);
    void HideResource(ResourceType type);
    void Init();

    Ref<SceneObject> _resourceParent;
    std::vector<Ref<SceneObject>> _tree;
    std::vector<Ref<SceneObject>> _stone;
    std::vector<Ref<SceneObject>> _iron;
    Ref<Basket> _basket;

private:
    std::vector<Ref<SceneObject>>* Models(ResourceType type);
};

/// The units a carrier holds, in the order they were added. The capacity is the callers' limit; adding never refuses.
class BackPack {
public:
    explicit BackPack(BackpackResourceHandler* handler);

    void AddResource(ResourceType type, int count);
    /// Units from a food node, shown in the basket.
    void AddResource(const CollectableResource& resource, int count);
    /// Hands the last unit to `target`, or drops it when there is none. Does nothing when empty.
    void UnloadResource(IBuild* target);
    void SetData(int capacity) { _capacity = capacity; }

    int CurrentResourceCount() const { return static_cast<int>(_collectedResource.size()); }
    int Capacity() const { return _capacity; }
    const std::vector<ResourceType>& Resources() const { return _collectedResource; }

    int _capacity = 0;

private:
    Ref<BackpackResourceHandler> _resourceHandler;
    std::vector<ResourceType> _collectedResource;
};
