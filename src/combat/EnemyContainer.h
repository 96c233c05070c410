#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Enemy;
class ParticlePool;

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
    // What the spells use of the container; filled in with the spawn groups.
    // Every enabled enemy except guards.
    std::vector<Enemy*> ActiveEnemies() const { return {}; }
    // The bubble spell's targets.
    std::vector<Enemy*> GetEnemiesForBalloonSell() { return {}; }
    // The pool of freeze effects.
    ParticlePool* FreezeSpellParticlePool() const { return nullptr; }
};
