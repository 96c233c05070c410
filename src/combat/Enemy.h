#pragma once

#include "characters/Fighter.h"
#include "characters/StateKind.h"

/// The enemy.
class Enemy : public Fighter {
public:
    // Remembers the running state and pauses it; comes with the enemies.
    void PauseCurrentTask() {}
    // Switches to its state of that kind; comes with the enemies.
    void ChangeState(StateKind /*kind*/, bool /*exitFromPrevious*/) {}
    // A raider at a storage stops plundering it and runs off; comes with the raiders.
    void StopSubtractingStorage() {}
    // A tower's hit: takes the damage from the health; the damage effects come with the enemies.
    void TakeDamageByTower(int damage) { CurrentHealth -= damage; }
};
