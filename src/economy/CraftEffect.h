#pragma once

#include "platform/scene/Component.h"

class BuildingBase;

/// Turns a finished craft into its consequences. Only what the craft table calls is here yet.
class CraftEffect : public Component {
public:
    /// Load mode: at start-up only unlocks and buttons are restored.
    bool _load = false;
    /// Takes the craft to apply from its site. Filled in with the craft effects.
    virtual void TakeCurrentBuildingParameters(BuildingBase& /*buildingBase*/) {}
    /// Applies the current craft's effect. Filled in with the craft effects.
    virtual void ApplyCraftEffect() { _load = false; }
};
