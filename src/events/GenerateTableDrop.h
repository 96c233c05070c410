#pragma once

#include "platform/scene/Component.h"

enum class ResourceType : int;

/// The amount table of a crate maker, one row per territory level.
class GenerateTableDrop : public Component {
public:
    // A random amount of the territory level's row for `type`; comes with the crates.
    virtual int GetAmountReward(ResourceType /*type*/) { return 0; }
};
