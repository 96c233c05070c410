/*
 * Builds the golem as one scene branch: a body that walks, fights and can be tapped, and beside it
 * a manager with the points and the waking effect it works with. PutGolem keeps both objects
 * inactive while it adds components and sets the references between them, then enters the manager
 * in the registry and activates the body before the manager. References set after that activation
 * would come too late for anything that runs as the objects go live.
 */
#include "scenes/Golem.h"

#include <string>
#include <vector>

#include "combat/FightDetectionCollider.h"
#include "combat/FightStartCollider.h"
#include "combat/Golem.h"
#include "combat/GolemAnimator.h"
#include "combat/GolemCliclable.h"
#include "combat/GolemManager.h"
#include "combat/GolemMover.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/Animator.h"
#include "platform/animation/JointAttachment.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "scenes/Effects.h"
#include "scenes/HealthBars.h"

namespace {

constexpr float kSight = 5.5f;             // metres: the sphere in which he finds enemies
constexpr float kReach = 1.6f;             // metres: his long arms
constexpr float kTriggerHeight = 1.2f;     // metres: the middle of his body
constexpr float kSpeed = 3.2f;             // metres a second
constexpr Vec3 kTapBox{2.4f, 3.4f, 2.2f};  // metres: his whole body
constexpr float kSleepHeight = 2.2f;       // metres: the moss on his back
constexpr float kHealthBarLift = 4.2f;     // metres: over his head

Vec3 OnGround(Vec2 at) { return {at.x, 0, at.y}; }

// The lambda holds its own copies of the settings and the name, so it can be called long after
// this function has returned. Each call adds another hidden effect child to the parent it is
// given.
Template<ParticleEffect> EffectTemplate(const std::string& name) {
    const ParticleSettings settings = Effect(name);
    return [settings, name](SceneObject& parent) -> ParticleEffect& {
        return parent.AddHiddenChild(name).Add<ParticleEffect>(settings);
    };
}

SceneObject& PutFoot(SceneObject& golem, const char* joint, const std::string& name) {
    SceneObject& foot = golem.AddChild(name);
    foot.Add<JointAttachment>(joint);
    return foot;
}

}  // namespace

GolemManager& PutGolem(SceneObject& root, const Data& data, InstanceCollection& registry) {
    data.AllowOnly({"at", "yaw", "wayPoints", "raidPoint"});
    SceneObject& holder = root.AddChild("golem");
    SceneObject& object = holder.AddChild("golem body", OnGround(data["at"].Vector2()));
    object.SetActive(false);
    object.SetRotation(Yaw(data["yaw"].Float()));
    object.Add<ModelRenderer>("golem");
    object.Add<Animator>("golem");
    NavAgent& agent = object.Add<NavAgent>();
    // He walks on the work mesh, so the ground that only the creatures' wander mesh leaves out is
    // still open to him.
    agent._graphMask = Navigation::GraphMask("work");
    agent._speed = kSpeed;

    GolemMover& mover = object.Add<GolemMover>();
    mover._leftFoot = PutFoot(object, "footL", "left foot");
    mover._rightFoot = PutFoot(object, "footR", "right foot");
    mover._footstepParticle = EffectTemplate("golem step");
    object.Add<GolemAnimator>();
    Golem& golem = object.Add<Golem>();
    golem._regularHitParticle = EffectTemplate("golem hit");
    golem._finalHitParticle = EffectTemplate("golem big hit");
    golem._sleepParticle =
        object.AddChild("sleep", Vec3{0, kSleepHeight, 0}).Add<ParticleEffect>(Effect("golem sleep"));

    SceneObject& detection = object.AddChild("fight detection");
    // Sight and reach sit on child objects, so each sphere has its own collider and handler. With
    // the centre 1.2 m up, the 5.5 m radius covers about 5.4 m along the ground.
    detection.Add<SphereCollider>(kSight, Vec3{0, kTriggerHeight, 0}, true).SetLayer(Layers::Index("fight"));
    detection.Add<FightDetectionCollider>();
    SceneObject& reach = object.AddChild("fight reach");
    reach.Add<SphereCollider>(kReach, Vec3{0, kTriggerHeight, 0}, true).SetLayer(Layers::Index("fight"));
    reach.Add<FightStartCollider>();
    // BuildHealthBar looks for the Fighter during the call, so this has to come after the fighting
    // components are on the body.
    BuildHealthBar(object, kHealthBarLift);

    // The box is centred at half its height: 3.4 / 2 = 1.7 m up, so it spans from his feet at 0 to
    // 3.4 m.
    BoxCollider& box = object.Add<BoxCollider>(kTapBox, Vec3{0, kTapBox.y / 2, 0});
    box.SetLayer(Layers::Index("clickable"));
    object.Add<TapTarget>("world/golem");
    GolemCliclable& tap = object.Add<GolemCliclable>();
    tap._collider = box;

    SceneObject& managerObject = holder.AddChild("golem manager");
    managerObject.SetActive(false);
    GolemManager& manager = managerObject.Add<GolemManager>();
    manager._golem = golem;
    manager._cliclable = tap;
    int i = 0;
    for (const Data& point : data.Items("wayPoints")) {
        // The points hang under the holder, not the body, so they stay in place while he walks.
        // They keep the order of the data and are named from "way point 0" upwards.
        manager._wayPoint.emplace_back(&holder.AddChild("way point " + std::to_string(i++), OnGround(point.Vector2())));
    }
    if (manager._wayPoint.empty()) data.Fail("the golem needs at least one way point");
    manager._baseRaidPoint = holder.AddChild("raid point", OnGround(data["raidPoint"].Vector2()));
    SceneObject& open = holder.AddChild("awakening");
    ParticleEffect& openParticle = open.Add<ParticleEffect>(Effect("golem wakes"));
    open.SetActive(false);
    manager._openParticle = openParticle;
    registry._golemManager = manager;

    object.SetActive(true);
    managerObject.SetActive(true);
    return manager;
}
