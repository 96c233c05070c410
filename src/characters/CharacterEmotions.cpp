/*
 * Chooses emoji particles by kind and reports each kind's show chance. The caller makes the roll,
 * as GetParticle only hands the chance back.
 */
#include "characters/CharacterEmotions.h"

#include "platform/core/Random.h"

namespace {

/// How long one upgrade emoji is handed out again, in seconds.
constexpr float kUpgradeEmotionSeconds = 2;

}  // namespace

// Gives every kind a row with chance 0. The loop relies on Lose and Excavation being the first and
// last values.
CharacterEmotions::CharacterEmotions() {
    for (int type = static_cast<int>(EmotionType::Lose); type <= static_cast<int>(EmotionType::Excavation); ++type) {
        _typeSettings.emplace_back(static_cast<EmotionType>(type));
    }
}

Template<ParticleEffect> CharacterEmotions::GetParticle(EmotionType type, int& chance) const {
    std::vector<const Template<ParticleEffect>*> particles;
    for (const EmojiSetting& emoji : _emojis) {
        if (emoji.EmotionType == type) particles.push_back(&emoji.Particle);
    }
    // Filled in even when the kind has no emoji; stays 0 without a settings row.
    chance = 0;
    for (const EmotionTypeSetting& setting : _typeSettings) {
        if (setting.Type == type) {
            chance = setting.ShowChance;
            break;
        }
    }
    if (particles.empty()) return {};
    return *particles[Random::IntExclusive(0, static_cast<int>(particles.size()))];
}

Template<ParticleEffect> CharacterEmotions::GetUpgradeParticle() {
    if (!_currentUpgradeEmotion) {
        for (const EmojiSetting& emoji : _emojis) {
            if (emoji.EmotionType == EmotionType::Upgrade) {
                _currentUpgradeEmotion = emoji.Particle;
                break;
            }
        }
    }
    // Each call restarts the wait: calls at 0, 1.5 and 3 seconds share one emoji, dropped at 5.
    _clearUpgradeEmotionTween.Kill();
    _clearUpgradeEmotionTween = After(kUpgradeEmotionSeconds, [this] { _currentUpgradeEmotion = nullptr; });
    return _currentUpgradeEmotion;
}
