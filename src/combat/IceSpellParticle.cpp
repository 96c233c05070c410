/*
 * Runs the ice through timed steps: all parts play, some are paused after the build-up, and a thaw
 * or death starts the countdown to removal. The two tweens hold the pending steps, and removal
 * takes the effect out of the pool before destroying its object.
 */
#include "combat/IceSpellParticle.h"

#include "combat/EnemyContainer.h"
#include "combat/ParticlePool.h"
#include "frame/InstanceCollection.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"

namespace {
// Seconds the ice grows before its pausing parts hold still.
constexpr float kBuildUp = 2.8f;
// Seconds the ice takes to break or melt before it goes.
constexpr float kBreakUp = 2;
}  // namespace

void IceSpellParticle::ActivateParticle() {
    Object().SetActive(true);
    StopAllParticle();
    for (const Ref<ParticleEffect>& part : _allParticles) {
        if (part) part->Play();
    }
    _waitBeforePauseTween = Tweens::Delay(Object(), kBuildUp, [this] {
        for (const Ref<ParticleEffect>& part : _pausingParticles) {
            if (part) part->Pause();
        }
    });
}

void IceSpellParticle::DectivateParticle(bool isDead) {
    // An enemy may thaw within the first 2.8 seconds; the pending pause would then freeze the ice
    // while it melts.
    _waitBeforePauseTween.Kill();
    if (isDead) {
        StopAllParticle();
    } else {
        // Playing again sets the held parts moving, so the ice can finish melting.
        for (const Ref<ParticleEffect>& part : _pausingParticles) {
            if (part) part->Play();
        }
    }
    // A second call restarts the two seconds rather than leaving two removals pending.
    _destroyTween.Kill();
    _destroyTween = Tweens::Delay(Object(), kBreakUp, [this] { DestroyParticle(); });
}

void IceSpellParticle::StopAllParticle() {
    _waitBeforePauseTween.Kill();
    for (const Ref<ParticleEffect>& part : _allParticles) {
        if (!part) continue;
        part->Stop();
        part->Clear();
    }
}

void IceSpellParticle::DestroyParticle() {
    if (InstanceCollection::Instance) {
        if (EnemyContainer* enemies = InstanceCollection::Instance->EnemyContainer().Get()) {
            if (ParticlePool* pool = enemies->FreezeSpellParticlePool()) pool->DeleteFromPool(*this);
        }
    }
    Object().Destroy();
}
