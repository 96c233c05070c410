/*
 * Plays particle effects in two ways. Hit, axe and pickaxe are stopped and started afresh on each
 * call and leave `_current` alone; heal and the two gathering effects share `_current`, so
 * starting one first stops the one held there.
 */
#include "characters/AbilitiesParticles.h"

#include "platform/render/ParticleEffect.h"

namespace {

void Restart(ParticleEffect* effect) {
    if (!effect) return;
    effect->Stop();
    effect->Play();
}

}  // namespace

void AbilitiesParticles::PlayHitParticle() { Restart(_hit.Get()); }
void AbilitiesParticles::PlayAxeParticle() { Restart(_axe.Get()); }
void AbilitiesParticles::PlayPickaxeParticle() { Restart(_pickaxe.Get()); }

void AbilitiesParticles::PlayHealParticle() {
    // A repeated call lets a heal that is already current play on instead of cutting it off.
    if (_current.Get() && _current.Get() == _heal.Get()) return;
    StopParticle();
    _current = _heal.Get();
    if (ParticleEffect* heal = _current.Get()) heal->Play();
}

void AbilitiesParticles::PlayGatheringParticle() {
    StopParticle();
    _current = _gathering.Get();
    if (ParticleEffect* gathering = _current.Get()) gathering->Play();
}

void AbilitiesParticles::PlayFoodGatheringParticle() {
    StopParticle();
    _current = _foodGathering.Get();
    if (ParticleEffect* food = _current.Get()) food->Play();
}

void AbilitiesParticles::StopParticle() {
    if (ParticleEffect* current = _current.Get()) current->Stop();
    _current = nullptr;
}
