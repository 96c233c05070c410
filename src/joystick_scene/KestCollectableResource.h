#pragma once

#include <vector>

#include "economy/ResourceType.h"
#include "platform/scene/Component.h"

class ResourceContainer;
class ResourceShaker;

/// A resource node of the joystick scene: a few units that the hero takes one stroke at a time. A tree, stone or iron
/// node has three models (full, half, empty) and shrinks through them; a food node has one model a unit and hides
/// them one by one. Nothing grows back.
class KestCollectableResource : public Component {
public:
    // Set by the scene.
    ResourceType _type = ResourceType::Tree;
    int _amount = 5;
    Ref<ResourceShaker> _resourceShaker;
    std::vector<Ref<SceneObject>> _models;
    Ref<SceneObject> _modelContainer;
    /// Set at the scene's start.
    Ref<ResourceContainer> _resourceContainer;

    ResourceType Type() const { return _type; }
    bool EnableToCollect() const { return _enableToCollect; }
    int CurrentAmount() const { return _currentAmount; }
    int CurrentModelSize() const { return _currentModelSize; }

    void Init(ResourceContainer& container);
    /// Takes up to `count` units, counts them in the container and shrinks the model.
    void SubtractAmount(int count);
    void OnAmountChanged();
    void Shake();
    void InitModelSize();
    void SetModelSize(int sizeID, bool isFood);

private:
    void OnStart() override;
    void Show(int model, bool shown);

    int _currentAmount = 0;
    int _currentModelSize = 0;
    bool _enableToCollect = true;
    Quat _startRotation = kNoRotation;
};
