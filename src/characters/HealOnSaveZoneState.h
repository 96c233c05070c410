#pragma once

#include "characters/BaseState.h"
#include "platform/timing/Tween.h"

class Character;
class CharacterStats;
class Collider;
class ParticleEffect;

/// Health that one healing step gives, at the bonfire and in a zone alike: the zone-healing gem buff times the zone
/// healing value times the character's regeneration, rounded up.
int HealingStep(const Character& character, const CharacterStats& stats);

/// Heals a hurt character step by step while it stands in a territory zone. It runs beside the current state: the
/// character's contact handling enters and leaves it directly.
class HealOnSaveZoneState : public BaseState {
public:
    HealOnSaveZoneState(Character& character, CharacterStats& stats, ParticleEffect* healingParticle);

    void Enter() override;
    void Exit() override;

    void Heal();
    /// True when it was not healing, and the caller tells the health itself.
    bool ApplyHealSpell();
    bool IsHealing() const;

private:
    Character& _character;
    CharacterStats& _stats;
    Ref<ParticleEffect> _healingParticle;
    bool _isHealing = false;
    Tween _healTimer;
};
