#pragma once

#include <algorithm>
#include <vector>

#include "economy/ResourceType.h"
#include "platform/scene/Component.h"

class AroundPlacer;

/// A resource node on the map that carriers take from in strokes. The dispatcher reserves from the future amount before
/// it sends a carrier, so between takes 0 <= future amount <= current quantity <= maximum.
class CollectableResource : public Component {
public:
    static constexpr const char* kGatheringMultiplierKey = "GATHERING_{0}_AMOUNT_MULT";
    /// The saved gathering multiplier of node quantities of `type` (1 when absent).
    static float GatheringMultiplier(ResourceType type);

    /// One gathering stroke of `count`; returns what was taken, 0 from an empty node.
    virtual int CollectToBackPack(int count);
    /// A reservation by a dispatched carrier.
    void Subfuture(int value) { _futureAmount -= value; }
    /// A trip that ends short gives back what it will not take; never more than the node still holds.
    void ReleaseFuture(int value) { _futureAmount = std::min(_futureAmount + value, _currentQuantity); }
    /// Fills the node again: scene quantity times the multiplier in force now.
    void RestoreResources();
    /// Makes the node a pile of a supply crate holding `amount`; the type stays the scene's.
    void InitAsResAirdrop(int amount, ResourceType type);
    /// A second crate of the same kind merges into the pile.
    void AddRes(int amount);
    void EnableObject() { UpdateModels(); }
    bool DisableObject();

    int CurrentAmount() const { return _currentQuantity; }
    int FutureAmount() const { return _futureAmount; }
    int MaxAmount() const { return _maxQuantity; }
    bool IsEmpty() const { return _currentQuantity <= 0; }
    bool IsForeign() const { return _onDarkTerritory; }
    bool IsAirDrop() const { return _isAirDrop; }
    ResourceType Type() const { return _type; }
    ::AroundPlacer* AroundPlacer() const { return _placer; }

    // Set in the scene. `_maxQuantity` is the base quantity, before the gathering multiplier.
    int _maxQuantity = 0;
    Ref<::AroundPlacer> _placer;
    /// Index 0 the full look, 1 partly gathered, the last the empty look.
    std::vector<Ref<SceneObject>> _3dModelRes;
    bool _onDarkTerritory = false;
    ResourceType _type = ResourceType::Tree;

    Event<> _isEmpty;
    /// After each take: the new current quantity and the type.
    Event<int, ResourceType> AmountChanged;

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void UpdateModels();

    int _currentQuantity = 0;
    int _futureAmount = 0;
    bool _isAirDrop = false;

private:
    void GenerateQuantity();

    int _sceneMaxQuantity = 0;  // the scene's base quantity, which every regrowth multiplies afresh
};

/// A shaken node (tree or stone): its model trembles at each stroke.
class ShakenResource : public CollectableResource {
public:
    /// The hit feedback of a stroke; restarts from the rotation the model had at the first frame.
    void Shake();

    Ref<SceneObject> _model;
    float _duration = 0.3f;
    float _strength = 10;
    int _vibro = 10;
    float _randomness = 20;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Quat _startRotation = kNoRotation;
    Tween _shakeTween;
};

class Tree : public ShakenResource {
protected:
    void OnStart() override;
};

class Stone : public ShakenResource {
public:
    Stone();

protected:
    void OnStart() override;
};

/// The food kinds; fishing spots are Fish.
enum class TypeFood : int { Apple = 0, Fish = 1, Farm = 2 };

class Food : public CollectableResource {
public:
    ::TypeFood TypeFood() const { return _typeFood; }

    ::TypeFood _typeFood = ::TypeFood::Apple;

protected:
    void OnStart() override { _type = ResourceType::Food; }
};

class Iron : public CollectableResource {
protected:
    void OnStart() override { _type = ResourceType::Iron; }
};

/// Marks a start pile.
class StartResource : public Component {};

/// A map marker: where an agent goes (its own position) and what it faces there.
class Point : public Component {
public:
    SceneObject* LookAtPoint() const { return _lookAtPoint; }

    Ref<SceneObject> _lookAtPoint;
};
