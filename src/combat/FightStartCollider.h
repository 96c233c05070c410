#pragma once

#include "platform/scene/Component.h"

/// A fighter's reach collider: the sphere within which it strikes its current target. Its contact handling comes with
/// the fights.
class FightStartCollider : public Component {
public:
    /// True for an enemy's reach, false for a colonist's.
    bool IsEnemy = false;
    /// Set while the current target is in reach; the character's fight state clears it when it leaves a fight.
    bool IsEntered = false;
};
