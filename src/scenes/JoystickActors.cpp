/*
 * Turns the scene's data for the hero and the creatures into templates, functions that build one
 * more hidden character under a given parent at each call. JoystickHero and JoystickEnemy read and
 * check the figures once, so a bad figure is reported when the scene is put together rather than
 * at a spawn. BuildHero and BuildEnemy then add the components and link them by fields, and share
 * the fight triggers. The hero is carried by its animation clips, the creatures by their agent's
 * speed.
 */
#include "scenes/JoystickActors.h"

#include <string>

#include "characters/HandToolsHandler.h"
#include "combat/FightDetectionCollider.h"
#include "combat/FightStartCollider.h"
#include "joystick_scene/HandToolController.h"
#include "joystick_scene/KestCharacter.h"
#include "joystick_scene/KestCharacterAnimator.h"
#include "joystick_scene/KestCharacterMover.h"
#include "joystick_scene/KestEnemy.h"
#include "joystick_scene/KestEnemyAnimator.h"
#include "joystick_scene/KestEnemyMover.h"
#include "joystick_scene/ResourceCollector.h"
#include "joystick_scene/TargetFollower.h"
#include "platform/animation/Animator.h"
#include "platform/animation/JointAttachment.h"
#include "platform/core/Content.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "scenes/Colonists.h"
#include "scenes/Effects.h"
#include "scenes/Enemies.h"
#include "scenes/HealthBars.h"

namespace {

constexpr const char* kHeroController = "joystick_hero";
constexpr const char* kGround = "work";  // the scene's one walkable mesh
constexpr float kTriggerHeight = 0.6f;   // metres: the fight triggers' centre above the feet
constexpr float kHeroBody = 0.45f;       // metres: the ball by which the hero meets the nodes
// How much of the mist outside the zone covers a creature and the hero, 0 to 1: little, so that they show through.
constexpr float kMistOnCreatures = 0.16f;
constexpr float kMistOnHero = 0.3f;

/// The sight and reach of a fighter, on its side's layer: "fight" for the hero, "enemy_fight" for the creatures, as on
/// the maps.
void PutFightTriggers(SceneObject& object, float sight, float reach, const char* layer) {
    // Two children, so that each handler shares its object with one sphere only: the wide one for
    // sight, the narrow one for melee. As children of the fighter, both move with it.
    SceneObject& detection = object.AddChild("fight detection");
    detection.Add<SphereCollider>(sight, Vec3{0, kTriggerHeight, 0}, true).SetLayer(Layers::Index(layer));
    detection.Add<FightDetectionCollider>();
    SceneObject& melee = object.AddChild("fight reach");
    melee.Add<SphereCollider>(reach, Vec3{0, kTriggerHeight, 0}, true).SetLayer(Layers::Index(layer));
    melee.Add<FightStartCollider>();
}

// JoystickHero fills this by position, so the order of the fields matters: swapping `sight` and
// `reach` here would still compile and exchange their values.
struct HeroBuild {
    std::string model;
    int health = 10;
    int damage = 1;
    float sight = 4;
    float reach = 0.9f;
    float healthBar = 2.2f;
};

KestCharacter& BuildHero(SceneObject& parent, const HeroBuild& build) {
    SceneObject& object = parent.AddHiddenChild("hero");
    object.Add<ModelRenderer>(build.model)._mist = kMistOnHero;
    Animator& animator = object.Add<Animator>(kHeroController);
    // No order ever moves it: the clips carry it, kept on the walkable ground.
    NavAgent& agent = object.Add<NavAgent>();
    agent._movedByRootMotion = true;
    agent._driftWithoutOrder = true;
    agent._graphMask = Navigation::GraphMask(kGround);
    // The ball shares its 0.6 m height with the spheres of the resource nodes, so on flat ground
    // the two meet by horizontal distance alone: a node sphere of 1 m is touched from 1.45 m.
    object.Add<SphereCollider>(kHeroBody, Vec3{0, kTriggerHeight, 0}, true).SetLayer(Layers::Index("Character"));

    HandToolsHandler& tools = PutTools(object);
    SceneObject& grab = object.AddChild("grab point");
    grab.Add<JointAttachment>("toolR");
    HandToolController& toolController = object.Add<HandToolController>();
    toolController._toolHandler = tools;
    toolController._toolsGrabPoint = grab;
    KestCharacterAnimator& heroAnimator = object.Add<KestCharacterAnimator>();
    heroAnimator._animator = animator;
    heroAnimator._handToolController = toolController;
    KestCharacterMover& mover = object.Add<KestCharacterMover>();
    TargetFollower& follower = object.Add<TargetFollower>();
    KestCharacter& hero = object.Add<KestCharacter>();
    hero._health = build.health;
    hero._damage = build.damage;
    hero._mover = mover;
    hero._animator = heroAnimator;
    hero.targetFollower = follower;
    ResourceCollector& collector = object.Add<ResourceCollector>();
    collector._character = hero;
    collector._mover = mover;
    collector._animator = heroAnimator;
    // Closes a circle: the collector needs the hero, the mover and the animator, and the animator
    // needs this tool controller, so the collector can be linked only once the others exist.
    toolController._resourceCollector = collector;

    PutFightTriggers(object, build.sight, build.reach, "fight");
    BuildHealthBar(object, build.healthBar);
    return hero;
}

struct EnemyBuild {
    std::string model;
    int health = 10;
    int damage = 1;
    float speed = 2.4f;
    float sight = 4;
    float reach = 0.9f;
    float wait = 5;
    float healthBar = 2.5f;
    float eyeGlow = 0;
    float eyeStrength = 0;
};

KestEnemy& BuildEnemy(SceneObject& parent, const EnemyBuild& build) {
    SceneObject& object = parent.AddHiddenChild("creature");
    ModelRenderer& renderer = object.Add<ModelRenderer>(build.model);
    renderer._mist = kMistOnCreatures;
    PutEyeGlows(object, renderer, build.eyeGlow, build.eyeStrength);
    // The model's name is also the name of its controller, so the content must hold both under one
    // name; the hero instead has a controller of its own.
    Animator& animator = object.Add<Animator>(build.model);
    NavAgent& agent = object.Add<NavAgent>();
    agent._speed = build.speed;
    agent._graphMask = Navigation::GraphMask(kGround);
    KestEnemyAnimator& enemyAnimator = object.Add<KestEnemyAnimator>();
    enemyAnimator._animator = animator;
    KestEnemyMover& mover = object.Add<KestEnemyMover>();
    mover._agent = agent;
    TargetFollower& follower = object.Add<TargetFollower>();
    KestEnemy& enemy = object.Add<KestEnemy>();
    enemy._health = build.health;
    enemy._damage = build.damage;
    enemy._waitOnIdlePointDuration = build.wait;
    enemy._mover = mover;
    enemy._animator = enemyAnimator;
    enemy.targetFollower = follower;
    // The settings are looked up now and captured by value, so an effect can still be made after
    // this function has returned. Each call makes a new hidden effect under whichever holder it is
    // given.
    const ParticleSettings remains = Effect("enemy remains");
    enemy._deadParticle = [remains](SceneObject& holder) -> ParticleEffect& {
        return holder.AddHiddenChild("remains").Add<ParticleEffect>(remains);
    };
    PutFightTriggers(object, build.sight, build.reach, "enemy_fight");
    BuildHealthBar(object, build.healthBar);
    return enemy;
}

}  // namespace

Template<KestCharacter> JoystickHero(const Data& hero) {
    hero.AllowOnly({"model", "health", "damage", "sight", "reach", "healthBar"});
    const HeroBuild build{hero["model"].String(), hero["health"].Int(),  hero["damage"].Int(),
                          hero["sight"].Float(),  hero["reach"].Float(), hero["healthBar"].Float()};
    // Equal sight and reach are refused too, since the hero has to notice a foe before it can
    // strike. A sight of 4 with a reach of 0.9 passes.
    if (build.health < 1 || build.damage < 1 || build.sight <= build.reach)
        hero.Fail("the hero needs health, damage and a sight beyond its reach");
    return [build](SceneObject& parent) -> KestCharacter& { return BuildHero(parent, build); };
}

// The same entry also holds the spawn group's count, delay and points, so its permitted keys are
// checked in PutEnemies, before this is called.
Template<KestEnemy> JoystickEnemy(const Data& enemies) {
    const EnemyBuild build{enemies["model"].String(),       enemies["health"].Int(),
                           enemies["damage"].Int(),         enemies["speed"].Float(),
                           enemies["sight"].Float(),        enemies["reach"].Float(),
                           enemies["wait"].Float(),         enemies["healthBar"].Float(),
                           enemies["eyes"]["glow"].Float(), enemies["eyes"]["strength"].Float()};
    // A pace of zero is refused because the agent carries the creature; the hero has no such
    // figure, as its clips set its pace.
    if (build.health < 1 || build.damage < 1 || build.speed <= 0 || build.sight <= build.reach)
        enemies.Fail("a creature needs health, damage, a pace and a sight beyond its reach");
    // Its strikes land within that many metres, so its melee sphere must lie inside them.
    if (build.reach >= KestEnemy::kStrikeReach) enemies["reach"].Fail("a creature's reach must be below 2.5 m");
    return [build](SceneObject& parent) -> KestEnemy& { return BuildEnemy(parent, build); };
}
