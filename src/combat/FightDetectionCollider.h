#pragma once

#include "platform/scene/Component.h"

/// A fighter's detection sphere: it notices a living opponent within reach and sends the fighter after it.
class FightDetectionCollider : public Component {
public:
    // Multiplies the sphere's radius; comes with the fights.
    void RiseCollider(float /*multiplier*/) {}
    // Divides the sphere's radius; comes with the fights.
    void DecreaseRadius(float /*multiplier*/) {}
};
