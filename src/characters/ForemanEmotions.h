#pragma once

#include <vector>

#include "characters/Foreman.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class ParticleEffect;

/// One emoji of the foreman; several may share a kind.
struct ForemanEmojiSetting {
    Template<ParticleEffect> Particle;
    ForemanEmotionType EmotionType = ForemanEmotionType::Idle;
};

/// How often the emoji of a kind shows, in percent.
struct ForemanEmotionTypeSetting {
    ForemanEmotionType Type = ForemanEmotionType::Idle;
    int ShowChance = 0;
};

/// The foreman's emoji table.
class ForemanEmotions : public Component {
public:
    ForemanEmotions();

    // Set on the template.
    std::vector<ForemanEmojiSetting> _emojis;
    /// One per kind, in the order of the kinds.
    std::vector<ForemanEmotionTypeSetting> _typeSettings;

    /// One of the emoji of `type` drawn at random, or null when it has none; `chance` gets the kind's show chance.
    const Template<ParticleEffect>* GetParticle(ForemanEmotionType type, int& chance) const;
};
