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
    // The enemies shown on the map; filled in with the spawn groups.
    void AddEnemyToList(Enemy& /*enemy*/) {}
    void RemoveEnemyFromList(Enemy& /*enemy*/) {}
};
