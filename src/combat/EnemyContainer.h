#pragma once

#include "platform/scene/Component.h"

class Enemy;

/// The scene's enemies and their spawn groups.
class EnemyContainer : public Component {
public:
    /// Calls the night group of the current territory band.
    void ActivateEventSpawnGroup();
    /// Switches every night group off.
    void DeActivateEventSpawnGroup();
    // Takes a scene enemy into the container; comes with the enemy population.
    void InitSceneEnemy(Enemy& /*enemy*/) {}
    // Starts a raid; comes with the enemy population.
    void StartRaid() {}
    // Starts the boss of the territory level; comes with the enemy population.
    void ActivateBoss() {}
};
