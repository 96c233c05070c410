#include "characters/HealOnSaveZoneState.h"

HealOnSaveZoneState::HealOnSaveZoneState(Character& character, CharacterStats& stats, ParticleEffect* healingParticle) {
    (void)character, (void)stats, (void)healingParticle;
}

void HealOnSaveZoneState::Enter() {}
void HealOnSaveZoneState::Exit() {}
void HealOnSaveZoneState::Heal() {}
bool HealOnSaveZoneState::ApplyHealSpell() { return true; }
bool HealOnSaveZoneState::IsHealing() const { return false; }
