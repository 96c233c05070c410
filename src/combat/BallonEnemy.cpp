#include "combat/BallonEnemy.h"

#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/PlayHaptic.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"

namespace {
// Metres above the balloon at which its bubble particle plays.
constexpr float kParticleHeight = 2;
// Up to this many seconds are added to a balloon's time, so a bubbled crowd does not vanish all at once.
constexpr float kExtraDelay = 0.5f;
}  // namespace

void BallonEnemy::Init(float destroyDelay, ParticleEffect* particle) {
    // Showing runs the fighter's enable step; a balloon that is still up has had it and keeps its health bar bound.
    if (Object().IsActiveSelf()) {
        IsAlive = true;
    } else {
        Object().SetActive(true);
    }
    _particle = particle;
    if (particle) particle->Play();
    _health = 1;
    OnTakeDamage.Remove(this, &BallonEnemy::TakeDamage);
    OnTakeDamage.Add(this, &BallonEnemy::TakeDamage);
    _destroySelfTween.Kill();
    _destroySelfTween = Tweens::Delay(Object(), destroyDelay + Random::Float(0, kExtraDelay), [this] { Dead(false); });
}

void BallonEnemy::TakeDamage(int /*damage*/, bool byCharacter) {
    if (_health <= 0) return;
    _health = 0;
    Dead(byCharacter);
}

void BallonEnemy::Dead(bool byCharacter) {
    _destroySelfTween.Kill();
    OnTakeDamage.Remove(this, &BallonEnemy::TakeDamage);
    OnDead.Raise();
    if (ParticleEffect* particle = _particle.Get()) {
        particle->Object().SetPosition(Object().Position() + Vec3{0, kParticleHeight, 0});
        particle->Play();
    }
    if (AudioManager::instance) AudioManager::instance->Play("balloon_pop");
    if (PlayHaptic::instance) PlayHaptic::instance->PlayHapticPreset("LightImpact");
    if (byCharacter && EventManager::Instance) EventManager::Instance->KillEnemy();
    Object().SetActive(false);
}

void BallonEnemy::OnDisable() {
    Fighter::OnDisable();
    OnTakeDamage.Remove(this, &BallonEnemy::TakeDamage);
}
