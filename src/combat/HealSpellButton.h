#pragma once

#include <vector>

#include "combat/SpellButton.h"

class Character;

/// Heals every active character below full health that is not imprisoned.
class HealSpellButton : public SpellButton {
public:
    void ActivateSpell() override;
    /// Full health for each, with a pooled heal particle played over it.
    void HealCharacters(const std::vector<Character*>& characters);

    // Template data.
    Template<ParticleEffect> _healParticle;

private:
    std::vector<Ref<ParticleEffect>> _particlesPool;
};
