#pragma once

#include "platform/scene/Component.h"

/// The trigger sphere around a fighter in which it notices enemies.
class FightDetectionCollider : public Component {
public:
    /// Multiplies the sphere's radius. Filled in with combat.
    void RiseCollider(float /*multiplier*/) {}
    /// Divides the sphere's radius. Filled in with combat.
    void DecreaseRadius(float /*multiplier*/) {}
};
