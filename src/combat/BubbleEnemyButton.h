#pragma once

#include <vector>

#include "combat/SpellButton.h"
#include "platform/timing/Routine.h"

class BallonEnemy;
class Enemy;

/// Turns enemies into balloons: during a raid every other raider of the roll and half of the other wanderers.
class BubbleEnemyButton : public SpellButton {
public:
    void ActivateSpell() override;
    /// Takes the enemies out one by one, a moment apart, each leaving a balloon where it stood.
    Routine BubbleEnemies(std::vector<Ref<Enemy>> enemies);

    // Template data.
    Template<BallonEnemy> _ballonEnemy;
    float _destroyDelay = 10;  // seconds a balloon stays up
    Template<ParticleEffect> _bubbleParticle;

    int BalloonCount() const { return static_cast<int>(_balloonPool.size()); }
    BallonEnemy* BalloonAt(int index) const;

private:
    std::vector<Ref<ParticleEffect>> _particlesPool;
    std::vector<Ref<BallonEnemy>> _balloonPool;
};
