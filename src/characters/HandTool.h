#pragma once

#include "platform/core/Pool.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class ParticleEffect;

/// A tool held in a carrier's hand. On each hit frame it plays its hit sound and a short-lived hit particle that
/// stays where the hit happened.
class HandTool : public Component {
public:
    /// Seconds a hit particle lives before it goes back to the pool.
    static constexpr float kParticleSeconds = 1;

    // Set by the scene.
    Template<ParticleEffect> _actionParticle;
    Ref<SceneObject> _particleSpawnPosition;

    /// Stores the parent of the live hit particles.
    void Init(SceneObject& handler) { _handler = handler; }
    /// The hit effect, called on the tool with itself.
    void PlayParticle(HandTool& tool);

    /// The name of the hit sound, or null for none.
    virtual const char* HitSound() const { return nullptr; }
    virtual bool HasParticle() const { return true; }

    int FreeParticles() const { return _actionParticlesPool.FreeCount(); }

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> _handler;
    Pool<ParticleEffect> _actionParticlesPool;
};

class Axe : public HandTool {
public:
    Ref<SceneObject> _leftHandTarget;  // the grip of the left hand
    SceneObject* LeftHandTarget() const { return _leftHandTarget; }
    const char* HitSound() const override { return "wood_punch"; }
};

class Pickaxe : public HandTool {
public:
    Ref<SceneObject> _leftHandTarget;
    SceneObject* LeftHandTarget() const { return _leftHandTarget; }
    const char* HitSound() const override { return "stone_punch"; }
};

class Shovel : public HandTool {
public:
    Ref<SceneObject> _leftHandTarget;
    SceneObject* LeftHandTarget() const { return _leftHandTarget; }
};

class FishingRog : public HandTool {
public:
    const char* HitSound() const override { return "fishing"; }
    bool HasParticle() const override { return false; }
};

class Hammer : public HandTool {};

/// Both weapons, the club and the sword.
class Sword : public HandTool {};
