#pragma once

#include <string>

#include "characters/Fighter.h"
#include "characters/StateKind.h"

class EventContainer;

/// The enemy.
class Enemy : public Fighter {
public:
    // Remembers the running state and pauses it; comes with the enemies.
    void PauseCurrentTask() {}
    // Switches to its state of that kind; comes with the enemies.
    void ChangeState(StateKind /*kind*/, bool /*exitFromPrevious*/) {}
    // A raider at a storage stops plundering it and runs off; comes with the raiders.
    void StopSubtractingStorage() {}
    // The boss's set-up, death binding and fight start; come with the enemies.
    void InitBoss(EventContainer* /*container*/, const std::string& /*name*/, int /*damage*/, int /*health*/) {}
    void AddDeadSubscription(EventContainer& /*container*/) {}
    void ResetBoss() {}
    void StopBossState() {}
    void EnableToFight() {}
};
