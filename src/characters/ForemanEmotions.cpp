/*
 * Holds the emoji and show chances per kind and draws one on request; rolling against the chance
 * is left to the caller.
 */
#include "characters/ForemanEmotions.h"

#include "platform/core/Random.h"

ForemanEmotions::ForemanEmotions() {
    for (ForemanEmotionType type : {ForemanEmotionType::Idle, ForemanEmotionType::WaitForBuilding,
                                    ForemanEmotionType::Building, ForemanEmotionType::Raid}) {
        // Each kind starts at 0 until the template sets it.
        _typeSettings.push_back({type, 0});
    }
}

const Template<ParticleEffect>* ForemanEmotions::GetParticle(ForemanEmotionType type, int& chance) const {
    chance = 0;
    for (const ForemanEmotionTypeSetting& setting : _typeSettings) {
        if (setting.Type == type) {
            // The first entry of a kind counts; later duplicates are ignored.
            chance = setting.ShowChance;
            break;
        }
    }
    std::vector<const Template<ParticleEffect>*> emojis;
    for (const ForemanEmojiSetting& emoji : _emojis) {
        if (emoji.EmotionType == type) emojis.push_back(&emoji.Particle);
    }
    return emojis.empty() ? nullptr : Random::Pick(emojis);
}
