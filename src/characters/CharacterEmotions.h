#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/timing/Tween.h"

class ParticleEffect;

enum class EmotionType : int {
    Lose = 0,
    Win = 1,
    Collecting = 2,
    CompleteEvent = 3,
    CompleteBuilding = 4,
    Upgrade = 5,
    Cave = 6,
    Party = 7,
    Excavation = 8,
};

/// One row of the emoji table; several rows may share a kind.
struct EmojiSetting {
    Template<ParticleEffect> Particle;
    ::EmotionType EmotionType{};
};

/// The show chance of one kind, in percent.
struct EmotionTypeSetting {
    explicit EmotionTypeSetting(::EmotionType type) : Type(type) {}
    ::EmotionType Type;
    int ShowChance = 0;
};

/// The roster's table of emoji particles by kind, with the chance each kind is shown.
class CharacterEmotions : public Component {
public:
    CharacterEmotions();

    std::vector<EmojiSetting> _emojis;
    std::vector<EmotionTypeSetting> _typeSettings;

    /// A random emoji of that kind (empty when the kind has none) and the kind's show chance.
    Template<ParticleEffect> GetParticle(EmotionType type, int& chance) const;
    /// The upgrade emoji; calls within 2 s of each other give the same one.
    Template<ParticleEffect> GetUpgradeParticle();

private:
    Template<ParticleEffect> _currentUpgradeEmotion;
    Tween _clearUpgradeEmotionTween;
};
