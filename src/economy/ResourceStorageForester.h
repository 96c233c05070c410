#pragma once

#include <string>

#include "economy/IBuild.h"
#include "economy/ResourceType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class AirDrop;
class ForesterWarehouseManager;

/// The forester's warehouse: the wood the lumberjack has chopped, up to a capacity that the forester sets. The
/// lumberjack delivers into it one unit at a time and, when the player sends the pack, takes it all out and has it drop
/// as a crate.
class ResourceStorageForester : public Component, public IBuild {
public:
    /// Holds the amount in store, not the capacity, whatever the name says.
    static constexpr const char* kAmountKey = "saved_storage_max_amount_Forester";

    // IBuild
    /// Amount = min(amount + `value`, capacity); the type is not looked at.
    void AddAmount(int value, ResourceType type) override;
    /// The lumberjack asks no task of the warehouse.
    bool TakeTask(Character& /*character*/) override { return false; }
    ::BuildingBase* BuildingBase() const override { return nullptr; }
    bool isBuilding() const override { return false; }
    ::AroundPlacer* AroundPlacer() const override { return _aroundPlacer; }

    /// Reloads the amount from the save and sets the capacity.
    void SetMaxAmount(int capacity);
    /// Refuses (false, nothing changes) when fewer than `value` units are in store.
    bool SubtractAmount(int value);
    /// Drops `amount` units of wood as the forester pack, a crate at the drop point.
    void SpawnDrop(int amount);

    ResourceType Type() const { return _type; }
    int CurrentAmount() const { return _amount; }
    int MaxAmount() const { return _currentMaxAmount; }
    bool IsFull() const { return _amount >= _currentMaxAmount; }

    // Set in the scene.
    ResourceType _type = ResourceType::Tree;
    std::string _icon;
    Ref<ForesterWarehouseManager> _foresterManager;
    Ref<SceneObject> _pointForDrop;
    Ref<::AroundPlacer> _aroundPlacer;
    Template<AirDrop> _airDrop;

    /// After every change of amount or capacity, and once at the first frame.
    Event<> ResourceChanged;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void Save();

    int _amount = 0;
    int _currentMaxAmount = 0;
};
