#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class ParticleEffect;

/// The ice that covers a frozen enemy: it builds up, holds still while the enemy is frozen, and breaks or melts when
/// the enemy thaws or dies, removing itself two seconds later.
class IceSpellParticle : public Component {
public:
    void ActivateParticle();
    /// The enemy thawed, or died when `isDead`.
    void DectivateParticle(bool isDead);
    void StopAllParticle();
    /// Leaves the enemies' pool and goes.
    void DestroyParticle();

    // Template data.
    std::vector<Ref<ParticleEffect>> _allParticles;
    /// The parts that hold still while the enemy is frozen.
    std::vector<Ref<ParticleEffect>> _pausingParticles;

private:
    Tween _waitBeforePauseTween;
    Tween _destroyTween;
};
