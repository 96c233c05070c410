#pragma once

#include "characters/BaseState.h"

class Character;
class CharacterStats;
class ParticleEffect;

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
};
