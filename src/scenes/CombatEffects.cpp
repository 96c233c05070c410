#include "scenes/CombatEffects.h"

#include <string>

#include "combat/BallonEnemy.h"
#include "combat/BubbleEnemyButton.h"
#include "combat/Enemy.h"
#include "combat/FightStartCollider.h"
#include "combat/HealSpellButton.h"
#include "combat/IceSpellParticle.h"
#include "combat/RiseCharactersButton.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "scenes/Effects.h"
#include "scenes/HealthBars.h"

namespace {

constexpr float kStrikeFlashHeight = 0.1f;  // metres: the flash at the feet
constexpr float kFrostHeight = 0.8f;        // metres: the middle of a creature's body
constexpr float kBalloonReach = 0.9f;       // metres: the balloon's body, which the colonists' reach touches
constexpr float kBalloonBarLift = 3.2f;     // metres: over the balloon

ParticleEffect& PutEffect(SceneObject& parent, const std::string& name, const std::string& effect, Vec3 at = {}) {
    return parent.AddChild(name, at).Add<ParticleEffect>(Effect(effect));
}

/// A hidden effect built from its entry; the spells and the enemies show and play their copies.
Template<ParticleEffect> EffectTemplate(const std::string& name) {
    const ParticleSettings settings = Effect(name);
    return [settings, name](SceneObject& parent) -> ParticleEffect& {
        SceneObject& object = parent.AddHiddenChild(name);
        return object.Add<ParticleEffect>(settings);
    };
}

}  // namespace

void PutEnemyEffects(Enemy& enemy, float height) {
    SceneObject& object = enemy.Object();
    enemy._deactivateParticle = PutEffect(object, "vanish", "enemy vanish");
    enemy._deadParticle = EffectTemplate("enemy remains");
    // The bolt falls onto the body; its flash at the feet plays with it.
    ParticleEffect& strike = PutEffect(object, "lightning", "lightning strike", Vec3{0, height, 0});
    PutEffect(strike.Object(), "flash", "lightning flash", Vec3{0, kStrikeFlashHeight - height, 0});
    enemy._lightningStrikeParticle = strike;
}

Template<IceSpellParticle> FreezeEffect() {
    const ParticleSettings shell = Effect("frost shell");
    const ParticleSettings forming = Effect("ice forming");
    return [shell, forming](SceneObject& parent) -> IceSpellParticle& {
        SceneObject& object = parent.AddHiddenChild("frost");
        IceSpellParticle& ice = object.Add<IceSpellParticle>();
        ParticleEffect& frost = object.AddChild("shell", Vec3{0, kFrostHeight, 0}).Add<ParticleEffect>(shell);
        ParticleEffect& forms = object.AddChild("ice", Vec3{0, kFrostHeight, 0}).Add<ParticleEffect>(forming);
        ice._allParticles = {frost, forms};
        ice._pausingParticles = {forms};
        return ice;
    };
}

Template<BallonEnemy> BalloonTemplate() {
    return [](SceneObject& parent) -> BallonEnemy& {
        SceneObject& object = parent.AddHiddenChild("balloon");
        object.Add<ModelRenderer>("balloon");
        BallonEnemy& balloon = object.Add<BallonEnemy>();
        // Only its reach: a balloon starts no fight, but the colonists' sight finds it and their reach touches it.
        SceneObject& reach = object.AddChild("fight reach");
        reach.Add<SphereCollider>(kBalloonReach, Vec3{0, 1.2f, 0}, true).SetLayer(Layers::Index("enemy_fight"));
        reach.Add<FightStartCollider>();
        BuildHealthBar(object, kBalloonBarLift);
        return balloon;
    };
}

void PutSpellEffects(BubbleEnemyButton& bubble) {
    bubble._ballonEnemy = BalloonTemplate();
    bubble._bubbleParticle = EffectTemplate("bubble");
}

void PutSpellEffects(HealSpellButton& heal) { heal._healParticle = EffectTemplate("heal spell"); }

void PutSpellEffects(RiseCharactersButton& rise) { rise._riseParticle = EffectTemplate("rise spell"); }
