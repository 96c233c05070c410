#pragma once

#include <vector>

#include "combat/SpellButton.h"

class Character;

/// Makes every active character that is not imprisoned, not healing at the bonfire and not risen already grow: more
/// damage, slower swings, until the fight, the raid or the won boss fight is over.
class RiseCharactersButton : public SpellButton {
public:
    void ActivateSpell() override;
    void RiseCharacters(const std::vector<Character*>& characters);

    // Template data.
    float _scaleMultiplier = 2;
    int _damageMultiplier = 2;
    int _healthMultiplier = 1;
    float _animationSpeed = 0.5f;  // the animations' speed while risen
    Template<ParticleEffect> _riseParticle;

private:
    std::vector<Ref<ParticleEffect>> _particlesPool;
};
