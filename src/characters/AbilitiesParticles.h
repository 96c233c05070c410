#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class ParticleEffect;

/// Plays a character's skill particles: one-shot hit, axe and pickaxe effects, and at most one looping effect at a
/// time of heal, gathering and food gathering.
class AbilitiesParticles : public Component {
public:
    // Set by the scene.
    Ref<ParticleEffect> _hit;
    Ref<ParticleEffect> _heal;
    Ref<ParticleEffect> _axe;
    Ref<ParticleEffect> _pickaxe;
    Ref<ParticleEffect> _gathering;
    Ref<ParticleEffect> _foodGathering;

    void PlayHitParticle();
    void PlayAxeParticle();
    void PlayPickaxeParticle();
    void PlayHealParticle();
    void PlayGatheringParticle();
    void PlayFoodGatheringParticle();
    void StopParticle();

    ParticleEffect* Current() const { return _current.Get(); }

private:
    Ref<ParticleEffect> _current;
};
