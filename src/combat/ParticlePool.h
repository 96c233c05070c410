#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Template.h"

class IceSpellParticle;
class SceneObject;

/// The freeze effects of the enemies. An effect removes itself once its enemy has thawed or died, so the pool only
/// hands out hidden copies and makes new ones when none is free.
class ParticlePool {
public:
    ParticlePool(Template<IceSpellParticle> particlePrefab, SceneObject& particleContainer);

    /// A free effect, or a new hidden one; the caller shows it through `ActivateParticle`.
    IceSpellParticle& Get();
    /// The first effect whose object is not shown; none when every one is.
    IceSpellParticle* GetParticle();
    IceSpellParticle& SpawnParticle(bool deactivateOnSpawn);
    /// Hides an effect and keeps it for reuse.
    void Release(IceSpellParticle& particle);
    void DeleteFromPool(IceSpellParticle& particle);

    int Count() const { return static_cast<int>(_particlePool.size()); }

private:
    std::vector<Ref<IceSpellParticle>> _particlePool;
    Template<IceSpellParticle> _particlePrefab;
    Ref<SceneObject> _particleContainer;
};
