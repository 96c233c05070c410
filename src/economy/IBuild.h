#pragma once

enum class ResourceType : int;
class AroundPlacer;
class BuildingBase;
class Character;

/// What a carrier unloads into: a main storage, the forester's warehouse or a construction site.
class IBuild {
public:
    virtual ~IBuild() = default;
    /// Receives `amount` units of `type`; carriers give one unit per call.
    virtual void AddAmount(int amount, ResourceType type) = 0;
    /// The character that has just emptied its backpack here asks for its next task; true when it got one here.
    virtual bool TakeTask(Character& character) = 0;
    /// The construction site behind the target, or null.
    virtual ::BuildingBase* BuildingBase() const = 0;
    /// True only for a construction site.
    virtual bool isBuilding() const = 0;
    /// The stand positions around the target, or null.
    virtual ::AroundPlacer* AroundPlacer() const = 0;
    /// Gives back `amount` units of `type` that a trip had promised here but will not bring. A target that keeps no
    /// promises does nothing.
    virtual void ReleaseReserved(int /*amount*/, ResourceType /*type*/) {}
};
