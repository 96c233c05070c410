#pragma once

#include "platform/scene/Component.h"

/// A defence tower.
class TowerAttackable : public Component {
public:
    // Stands the tower down after a raid; comes with the towers.
    void DisableEventTower() {}
    // Switches the crystal's tower on for a raid; comes with the towers.
    void EnableEventTower() {}
};
