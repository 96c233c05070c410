#include "characters/AbilitiesParticles.h"

void AbilitiesParticles::PlayHitParticle() {}
void AbilitiesParticles::PlayAxeParticle() {}
void AbilitiesParticles::PlayPickaxeParticle() {}
void AbilitiesParticles::PlayHealParticle() {}
void AbilitiesParticles::PlayGatheringParticle() {}
void AbilitiesParticles::PlayFoodGatheringParticle() {}
void AbilitiesParticles::StopParticle() {}
