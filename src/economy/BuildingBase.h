#pragma once

#include "economy/IBuild.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class AroundPlacer;
enum class ResourceType : int;

/// Answers the delivery interface's question for its site; a class may not have a member of its own name.
class SiteTarget : public IBuild {
public:
    ::BuildingBase* BuildingBase() const override;
};

/// A construction site. Only what the storages and the task dispatcher use is here yet.
class BuildingBase : public Component, public SiteTarget {
public:
    // IBuild
    /// Takes a delivered unit into its price slot. Filled in with the construction sites.
    void AddAmount(int /*amount*/, ResourceType /*type*/) override {}
    /// Hands the carrier its next task or makes it wait. Filled in with the construction sites.
    bool TakeTask(Character& /*character*/) override { return false; }
    bool isBuilding() const override { return true; }
    /// The stand positions around the site, set in the scene.
    ::AroundPlacer* AroundPlacer() const override { return _placer; }

    /// The resource of the first price slot not yet promised in full, or None; remembers that slot and the trip size
    /// in `resAmount`. Filled in with the construction sites.
    virtual ResourceType NeededResType();
    /// Promises `value` more units to the slot remembered by the last `NeededResType`. Filled in with the sites.
    virtual void AddFuture(int /*value*/) {}
    /// Takes back `amount` promised units of `type` that a trip will not bring. Filled in with the sites.
    void ReleaseReserved(int /*amount*/, ResourceType /*type*/) override {}
    /// One builder's hammer hit. Filled in with the construction sites.
    virtual void AddBuildingProgress() {}

    Ref<::AroundPlacer> _placer;
    /// The trip size remembered by the last `NeededResType`, in units.
    int resAmount = 0;
    /// Raised once when the site is built, then emptied.
    Event<> OnBuildingComplete;
};
