#pragma once

#include "characters/Fighter.h"
#include "platform/timing/Tween.h"

class ParticleEffect;

/// The balloon a bubbled enemy turns into: characters detect and hit it like an enemy, any hit pops it, and one
/// nobody pops floats away after its time without counting as a kill.
class BallonEnemy : public Fighter {
public:
    /// Shows the balloon with one health and its bubble particle; it floats away after `destroyDelay` seconds plus
    /// up to half a second. A balloon still up is started over.
    void Init(float destroyDelay, ParticleEffect* particle);
    /// Bound to `OnTakeDamage` while it is up.
    void TakeDamage(int damage, bool byCharacter);
    /// Pops: a kill when a character did it.
    void Dead(bool byCharacter);

    int Health() const { return _health; }

protected:
    void OnDisable() override;

private:
    int _health = 0;
    Ref<ParticleEffect> _particle;
    Tween _destroySelfTween;
};
