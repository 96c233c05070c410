#include "characters/CharacterEmotions.h"

CharacterEmotions::CharacterEmotions() = default;
Template<ParticleEffect> CharacterEmotions::GetParticle(EmotionType, int& chance) const {
    chance = 0;
    return {};
}
Template<ParticleEffect> CharacterEmotions::GetUpgradeParticle() { return {}; }
