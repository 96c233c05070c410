#include "characters/HealOnBonfireState.h"

HealOnBonfireState::HealOnBonfireState(Character& character, CharacterStats& stats, ParticleEffect* healingParticle) {
    (void)character, (void)stats, (void)healingParticle;
}

void HealOnBonfireState::Enter() {}
void HealOnBonfireState::Exit() {}
void HealOnBonfireState::Heal() {}
void HealOnBonfireState::ApplyHealSpell() {}
