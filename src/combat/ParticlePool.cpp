/*
 * Hands out freeze effects by searching for a hidden one and making a new one when the search
 * fails. An object's active flag is what marks an effect as taken, so a caller must show what it
 * gets before asking again, or it may get the same one.
 */
#include "combat/ParticlePool.h"

#include <algorithm>

#include "combat/IceSpellParticle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

ParticlePool::ParticlePool(Template<IceSpellParticle> particlePrefab, SceneObject& particleContainer)
    : _particlePrefab(std::move(particlePrefab)), _particleContainer(particleContainer) {}

IceSpellParticle& ParticlePool::Get() {
    if (IceSpellParticle* free = GetParticle()) return *free;
    return SpawnParticle(true);
}

IceSpellParticle* ParticlePool::GetParticle() {
    for (const Ref<IceSpellParticle>& particle : _particlePool) {
        IceSpellParticle* found = particle.Get();
        // A hidden effect already due for destruction would vanish from its new enemy.
        if (found && !found->Object().IsActive() && !found->Object().IsDestroyPending()) return found;
    }
    return nullptr;
}

IceSpellParticle& ParticlePool::SpawnParticle(bool deactivateOnSpawn) {
    SceneObject* container = _particleContainer.Get();
    // The container may be gone by now; the copy then goes under the scene root.
    IceSpellParticle& made = _particlePrefab(container ? *container : Scenes::Root());
    made.Object().SetActive(!deactivateOnSpawn);
    _particlePool.emplace_back(made);
    return made;
}

void ParticlePool::Release(IceSpellParticle& particle) { particle.Object().SetActive(false); }

void ParticlePool::DeleteFromPool(IceSpellParticle& particle) {
    // Matches by identity; an effect that is not in the pool changes nothing.
    std::erase_if(_particlePool, [&](const Ref<IceSpellParticle>& each) { return each.Get() == &particle; });
}
