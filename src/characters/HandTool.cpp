/*
 * Plays the sound and particle of a hit, drawing the particles from a pool that is built when the
 * tool is created. A particle waits under the spawn object, or under the tool itself if none is
 * set, moves under the handler while it is live, and returns after kParticleSeconds.
 */
#include "characters/HandTool.h"

#include "frame/AudioManager.h"
#include "platform/render/ParticleEffect.h"

void HandTool::OnCreate() {
    SceneObject* spawn = _particleSpawnPosition;
    SceneObject& home = spawn ? *spawn : Object();
    Ref<SceneObject> homeRef = home;
    Ref<HandTool> self = *this;
    _actionParticlesPool =
        Pool<ParticleEffect>([this, homeRef]() -> ParticleEffect& { return _actionParticle(*homeRef.Get()); },
                             [self](ParticleEffect& particle) {
                                 particle.Object().SetActive(true);
                                 if (SceneObject* handler = self ? self->_handler.Get() : nullptr)
                                     particle.Object().SetParent(*handler);
                             },
                             [homeRef](ParticleEffect& particle) {
                                 particle.Clear();
                                 particle.Object().SetActive(false);
                                 if (SceneObject* home = homeRef.Get()) particle.Object().SetParent(*home);
                             });
}

void HandTool::PlayParticle(HandTool& tool) {
    if (AudioManager* audio = AudioManager::instance) {
        if (const char* sound = tool.HitSound()) audio->Play(sound);
    }
    // The sound has already played here, so a tool without a particle, such as FishingRog, is
    // still heard.
    if (!tool.HasParticle() || !tool._actionParticle) return;
    ParticleEffect& particle = tool._actionParticlesPool.Get();
    SceneObject* spawn = tool._particleSpawnPosition;
    // The position is set after Get, because taking a particle from the pool may give it a new
    // parent.
    particle.Object().SetPosition(spawn ? spawn->Position() : tool.Position());
    particle.Play();
    Ref<HandTool> owner = tool;
    Ref<ParticleEffect> live = particle;
    // The tool or the particle may be gone when the delay ends, so both references are tested
    // first.
    particle.After(kParticleSeconds, [owner, live] {
        if (owner && live) owner->_actionParticlesPool.Release(*live.Get());
    });
}
