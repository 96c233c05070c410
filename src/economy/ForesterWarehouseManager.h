#pragma once

#include <vector>

#include "frame/IClickable.h"
#include "platform/scene/Component.h"

class BuildingBase;
class Collider;
class CollectableResource;
class ForesterView;
class Lumberjack;
class ResourceStorageForester;

enum class ForesterWarehouseState : int { Idle = 0, WaitingToTap = 1, CollectingTrees = 2, GoingToBase = 3 };

/// The forester: a unique building whose own worker, the lumberjack, fells the trees of a private grove into its
/// warehouse. Every few seconds it hands him his next trip; when the warehouse is full the player taps the building
/// and he carries the whole stock off as a crate for the colony's carriers.
class ForesterWarehouseManager : public Component, public IClickable {
public:
    static constexpr const char* kCraftLevelKey = "craft_lvl_unique_forester";

    // Set in the scene.
    Ref<ResourceStorageForester> _storage;
    Ref<ForesterView> _view;
    Ref<Collider> _collider;       // the tap target, on while the warehouse is full
    Ref<SceneObject> _treeParent;  // its children that are nodes form the grove
    Ref<BuildingBase> _build;
    float _taskPeriod = 5;  // seconds between two hand-outs of a trip

    // IClickable
    int Priority() const override { return 7; }
    bool ClickableOnlyWithActiveUI() const override { return true; }
    /// Sends the pack.
    void Click() override;

    bool IsFull() const;
    /// Hands the lumberjack his next trip, or sends him to rest.
    void GiveNewTask();
    /// The same as a tap, for a control of the scene.
    void BringNewDrop() { Click(); }
    /// From the warehouse: shows "amount/capacity".
    void UpdateQuantity(int amount, int capacity);
    /// From the warehouse: the pack is down as a crate, so a tap may send the next one.
    void PackDelivered() { _packUnderway = false; }

    ForesterWarehouseState State() const { return _state; }
    int Level() const { return _currentLvl; }
    bool IsStopped() const { return _isStop; }
    bool IsPackUnderway() const { return _packUnderway; }
    const std::vector<Ref<CollectableResource>>& Trees() const { return _trees; }
    ::Lumberjack* Lumberjack() const { return _lumberjack; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void FirstCompletion();
    void BeginWorking();
    void UpdateMaxAmount();
    void CheckState();
    void Upgrade();
    void Stop();
    void RefreshView();
    void SendToTree(CollectableResource& tree);
    void SetCollider(bool enabled);

    ForesterWarehouseState _state = ForesterWarehouseState::Idle;
    int _currentLvl = 0;
    std::vector<Ref<CollectableResource>> _trees;
    Ref<::Lumberjack> _lumberjack;
    float _localTimer = 0;
    bool _isStop = false;
    bool _working = false;
    bool _waitingForFirstBuild = false;
    bool _packUnderway = false;  // from a tap until the crate is down
};
