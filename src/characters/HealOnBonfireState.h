#pragma once

#include "characters/BaseState.h"
#include "platform/timing/Tween.h"

class Character;
class CharacterStats;
class Collider;
class ParticleEffect;

/// A beaten character heals step by step at the bonfire until its health is full, then takes up its task again.
class HealOnBonfireState : public BaseState {
public:
    HealOnBonfireState(Character& character, CharacterStats& stats, ParticleEffect* healingParticle);

    void Enter() override;
    void Exit() override;

    void Heal();
    void ApplyHealSpell();

private:
    Character& _character;
    CharacterStats& _stats;
    Ref<ParticleEffect> _healingParticle;
    Ref<Collider> _bodyCollider;
    bool _isHealingActive = false;
    Tween _healTimer;
};
