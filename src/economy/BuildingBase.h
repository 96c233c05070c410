#pragma once

#include <string>
#include <vector>

#include "economy/CraftType.h"
#include "economy/IBuild.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/timing/Routine.h"

class AroundPlacer;
class BuildingView;
class Character;

/// What a site is doing at its craft's current level. The saved site state is this value + 1, 0 meaning nothing
/// started.
enum class BuildingState : int { Project = 0, Building = 1, Built = 2 };

/// Answers the delivery interface's question for its site; a class may not have a member of its own name.
class SiteTarget : public IBuild {
public:
    ::BuildingBase* BuildingBase() const override;
};

/// A craft's construction site. Once bought it collects its price from the carriers' deliveries, then the builders
/// hammer it until the build progress reaches the build time; then the craft's level goes up. Only one site is active
/// at a time.
class BuildingBase : public Component, public SiteTarget {
public:
    static constexpr const char* kBuildingActiveKey = "building_active";
    static constexpr const char* kCurrentResAmountKeyPrefix = "current_res_amount_";
    static constexpr const char* kCraftsDoneAmountKey = "crafts_done_amount";
    static constexpr int kSlots = 3;
    /// The wait between the last delivery or hit and the state change that follows, in seconds.
    static constexpr float kStateChangeDelay = 0.2f;

    // IBuild
    /// A delivery, normally one unit, into the first slot of that type (slot 0 when none is of that type).
    void AddAmount(int value, ResourceType type) override;
    /// The carrier that has just unloaded here: it waits to build (false) or gets its next task (true).
    bool TakeTask(Character& character) override;
    bool isBuilding() const override { return true; }
    ::AroundPlacer* AroundPlacer() const override { return _placer; }
    /// Takes back a promise that a dropped trip will not bring, from the first slot of that type.
    void ReleaseReserved(int amount, ResourceType type) override;

    /// The resource of the first price slot not yet promised in full, or None; remembers that slot and the trip size
    /// in `resAmount`.
    virtual ResourceType NeededResType();
    /// Promises `value` more units to the slot remembered by the last `NeededResType`.
    virtual void AddFuture(int value);
    /// One builder's hammer hit; counted only while the site is Building.
    virtual void AddBuildingProgress();

    /// `BuildingTime` = baseTime + (baseTime x level) x multiTime, to the nearest integer.
    void CountBuildingTime(int baseTime, float multiTime);
    /// Restores the site at start from its saved state.
    void LoadSavedState(int buildingID);
    /// Enters `state`; `load` is a restore at start, without sounds, savings or the pre-fill.
    void ChangeState(BuildingState state, bool load);

    int GetBuildingLvl() const;
    int GetBuildingNameLvl() const;
    /// True for the Building group.
    bool IsBuilding() const { return CraftGroup == ::CraftGroup::Building; }
    int NeededResAmount() const { return resAmount; }
    void SaveCurrentResAmount(int ID, int value);
    void ResetCurrentResAmount();
    /// Shows the under-construction model of `buildingLvl` (hiding its finished one) when the level is above 0 or a
    /// build is needed.
    void ActivateCraftInProcessModel(int building, int buildingLvl, bool needToBuild);

    /// The saved site state of the current level: 0 nothing started, 1 Project, 2 Building, 3 Built.
    int SavedSiteState() const;
    /// The build progress so far, in units.
    float BuildProgress() const { return _currentBuildingTime; }

    // Set in the scene.
    /// A unique station's site: its canvas stays up after completion.
    bool _uniqueBuilding = false;
    float baseCanvasScale = 1;
    float terrCoefCanvasScale = 0;
    float baseCanvasYpos = 0;
    float terrPlusCanvasYpos = 0;
    Ref<SceneObject> _miniCanvas;
    Ref<SceneObject> _priceUI;
    std::vector<Ref<SceneObject>> _resBlock;
    Ref<SceneObject> _buildingProgress;
    Ref<SceneObject> _projectModel;
    Ref<SceneObject> _buildingModelContainer;
    Ref<SceneObject> _builtModelContainer;
    Ref<SceneObject> _vfxBuildingChange;
    Ref<SceneObject> _vfxBuildingCompleted;
    Ref<BuildingView> _view;
    Ref<::AroundPlacer> _placer;

    // Set by the craft table.
    int BuildingID = 0;
    std::string BuildingName;
    ::CraftGroup CraftGroup = ::CraftGroup::Building;
    /// Price slot i: its resource and the amount needed.
    std::vector<ResourceType> ResType;
    std::vector<int> maxResAmount;
    /// Build progress needed for the current level, an integer value.
    float BuildingTime = 0;

    /// Price slot i: promised (trips under way plus delivered) and delivered amounts; always three entries.
    std::vector<int> FutureResAmount = std::vector<int>(kSlots, 0);
    std::vector<int> CurrentResAmount = std::vector<int>(kSlots, 0);
    /// The trip size remembered by the last `NeededResType`, in units.
    int resAmount = 0;

    /// Raised once when the site enters Building, then emptied.
    Event<IBuild*> OnBuildingStart;
    /// Raised once when the site is built, then emptied.
    Event<> OnBuildingComplete;
    Event<> B_OnGatheringStart;
    Event<> B_OnBuildingComplete;

    /// The site's state in memory, valid once it was bought or restored.
    BuildingState State() const { return _state; }
    bool IsActive() const { return _active; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::string ProgressKey(int level) const;
    bool AllSlotsDelivered() const;
    void SetCanvasScale();
    void StartStateChange(BuildingState state);
    Routine IEChangeStateDelay(BuildingState state);
    void EnterProject(bool load, int level);
    void EnterBuilding(bool load, int level);
    void EnterBuilt(bool load, int level);
    void PreFillFromStorage();
    void SetCraftWindowButton(bool interactable) const;
    void ShowPriceRows(bool shown) const;
    SceneObject* BuildingModel(int level) const;
    SceneObject* BuiltModel(int level) const;

    int _resTypeID = 0;
    float _currentBuildingTime = 0;
    std::vector<Ref<SceneObject>> _buildingModel;
    std::vector<Ref<SceneObject>> _builtModel;
    BuildingState _state = BuildingState::Project;
    bool _active = false;
    bool _changePending = false;
};
