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

    // What the spells use of the enemy; these come with the enemies.
    bool IsBoss() const { return false; }
    bool IsFreezed() const { return false; }
    bool IsGuarding() const { return false; }
    // Freezes for `duration` seconds.
    void ActivateIceStrike(float /*duration*/) {}
    // Two strikes a little apart.
    void TakeDamageByLightning(int /*damage*/) {}
    // Vanishes at once, without loot or kill count.
    void FastDead() {}
};
