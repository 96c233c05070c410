/*
 * Puts the joystick scene together from one data entry. AssembleJoystickScene calls the Put
 * functions in a fixed order, because several share a Footprints record: props, nodes and spawn
 * points go in first, the scattering receives the record next, and the walkable mesh is cut last.
 * The hero and the creatures are not built here; the hero's container and the creatures' spawn
 * group get templates to build them from. The functions link their own components and return the
 * ones that others need, and at the end the Bootstrapper receives these, which brings resources,
 * enemies, hero, stick, cameras and counters together.
 */
#include "scenes/JoystickScene.h"

#include <cmath>
#include <string>

#include "characters/SpawnPortal.h"
#include "economy/ResourcePresenter.h"
#include "economy/ResourceType.h"
#include "frame/FadeRadiusSetter.h"
#include "frame/FadingObject.h"
#include "joystick_scene/Bootstrapper.h"
#include "joystick_scene/Joystick.h"
#include "joystick_scene/JoystickMarkers.h"
#include "joystick_scene/KestCameraController.h"
#include "joystick_scene/KestCharacterContainer.h"
#include "joystick_scene/KestCollectableResource.h"
#include "joystick_scene/KestEnemyContainer.h"
#include "joystick_scene/KestFadeRenderer.h"
#include "joystick_scene/KestSpawnGroup.h"
#include "joystick_scene/ResourceCollector.h"
#include "joystick_scene/ResourceContainer.h"
#include "joystick_scene/ResourceShaker.h"
#include "joystick_scene/ResourcesCounter.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/Colonists.h"
#include "scenes/Elements.h"
#include "scenes/Gathering.h"
#include "scenes/Hud.h"
#include "scenes/JoystickActors.h"
#include "scenes/Map.h"

namespace {

// The zone's size is a tenth of its object's scale: a trigger of size / 10 on an object scaled 10 spans the size.
constexpr float kZoneObjectScale = 10;
constexpr float kCounterTop = 12;  // units from the top of the screen to the counters
constexpr int kHudOrder = 0;
constexpr const char* kStickTarget = "joystick/stick";

// The data's points are flat, with their second number along z: {3, 5} becomes {3, 0, 5}.
Vec3 OnGround(Vec2 at, float height = 0) { return {at.x, height, at.y}; }

/// The centre camera, looking toward +z at its focus from `distance` metres, and the follow camera.
KestCameraController& PutCameras(SceneObject& root, const Data& cameras) {
    cameras.AllowOnly({"centre", "follow"});
    const Data& centre = cameras["centre"];
    centre.AllowOnly({"focus", "pitch", "distance", "fieldOfView"});
    const Quat pitch = Euler({centre["pitch"].Float(), 0, 0});
    // Steps back from the focus along the line of sight. Looking 30 degrees down from 10 m, the
    // camera stands 5 m up and 8.66 m behind the focus, on its -z side.
    const Vec3 at = OnGround(centre["focus"].Vector2()) - pitch * kForward * centre["distance"].Float();
    root.AddChild("main camera").Add<Camera>();
    SceneObject& centreObject = root.AddChild("centre camera", at);
    centreObject.SetRotation(pitch);
    VirtualCamera& centreCamera = centreObject.Add<VirtualCamera>();
    centreCamera._fieldOfView = centre["fieldOfView"].Float();

    const Data& follow = cameras["follow"];
    follow.AllowOnly({"distance", "fieldOfView", "screenY", "damping"});
    // Starts with the centre camera's place and tilt but takes its own distance and field of view.
    // No target is set here, as there is no hero yet.
    SceneObject& followObject = root.AddChild("follow camera", at);
    followObject.SetRotation(pitch);
    VirtualCamera& followCamera = followObject.Add<VirtualCamera>();
    followCamera._distance = follow["distance"].Float();
    followCamera._fieldOfView = follow["fieldOfView"].Float();
    followCamera._screenY = follow["screenY"].Float();
    followCamera._damping = follow["damping"].Float();

    KestCameraController& controller = root.AddChild("camera controller").Add<KestCameraController>();
    controller._centerCamera = centreCamera;
    controller._followCamera = followCamera;
    return controller;
}

/// The scene's one zone, simple: fixed in size, published to its shader slot; and the fade over it.
KestFadeRenderer& PutZone(SceneObject& root, const Data& zone, const Data& fade) {
    zone.AllowOnly({"centre", "startDistance", "slot"});
    const Vec3 centre = OnGround(zone["centre"].Vector2());
    SceneObject& object = root.AddChild("zone", centre);
    // The scale makes up for the tenth: a size of 30 gives a trigger of 3, which the scale of 10
    // brings back to 30.
    object.SetLocalScale(kZoneObjectScale);
    FadingObject& fading = object.Add<FadingObject>();
    fading.isSimple = true;
    fading.startDistance = zone["startDistance"].Float();
    if (fading.startDistance <= 2) zone["startDistance"].Fail("the start distance must be above 2");
    object.AddChild("shader slot").Add<FadeRadiusSetter>().id = zone["slot"].Int();

    fade.AllowOnly({"colour", "width", "bloom"});
    // A sibling of the zone at the same centre rather than its child, so that the zone's scale of
    // 10 doesn't apply to it.
    KestFadeRenderer& renderer = root.AddChild("fade", centre).Add<KestFadeRenderer>();
    renderer._fadingObject = fading;
    renderer._fadeColor = fade["colour"].Colour();
    renderer._fadeWidth = fade["width"].Float();
    renderer._bloom = fade["bloom"].Float();
    return renderer;
}

/// The walkable ground: the meadow's outline less the footprints of what stands on it.
void PutGround(const Data& navigation, const Footprints& footprints) {
    // Has to run after the last change to `footprints`: a circle added later would leave the
    // ground under its object walkable.
    navigation.AllowOnly({"cell", "agentRadius", "ground", "obstacles"});
    PutWorkMesh(navigation, footprints);
}

// The cast relies on OneOf giving the index in the list, so the list must keep the order of
// ResourceType: Tree 0, Stone 1, Food 2, Iron 3. A new or moved enum value must be matched here,
// or nodes would hold the wrong resource.
ResourceType ReadType(const Data& type) {
    return static_cast<ResourceType>(type.OneOf({"Tree", "Stone", "Food", "Iron"}));
}

SceneObject& PutNodeModel(SceneObject& parent, const std::string& name, const std::string& model, Vec3 at) {
    SceneObject& object = parent.AddChild(name, at);
    object.Add<ModelRenderer>(model);
    return object;
}

/// A food node's units: one model each in a ring on its base.
void PutUnits(SceneObject& models, const Data& kind, int amount, KestCollectableResource& node) {
    PutNodeModel(models, "base", kind["base"].String(), Vec3{0}).SetLocalScale(1.3f);
    const std::string& unit = kind["unit"].String();
    for (int i = 0; i < amount; ++i) {
        // Spreads the units evenly, starting 20 degrees round: four of them stand at 20, 110, 200
        // and 290 degrees. Every second one sits 0.2 higher, at 0.82 instead of 0.62, before the
        // node's scale.
        const float angle = Radians(static_cast<float>(i) * 360.f / static_cast<float>(amount) + 20.f);
        const Vec3 at{std::sin(angle) * 0.6f, 0.62f + 0.2f * static_cast<float>(i % 2), std::cos(angle) * 0.6f};
        node._models.emplace_back(&PutNodeModel(models, "unit " + std::to_string(i), unit, at));
    }
}

KestCollectableResource& PutNode(SceneObject& parent, const Data& node, const Data& kinds, Footprints& footprints) {
    node.AllowOnly({"kind", "at", "amount", "scale", "yaw"});
    const Data& kind = kinds[node["kind"].String()];
    kind.AllowOnly({"type", "models", "base", "unit", "footprint", "reach"});
    const Vec2 at = node["at"].Vector2();
    const float scale = node.Float("scale", 1);
    // The count of nodes so far keeps the names apart and runs on across kinds, so the third
    // node's name ends in 2 whatever its kind.
    SceneObject& object =
        parent.AddChild(node["kind"].String() + " " + std::to_string(parent.ChildCount()), OnGround(at));
    KestCollectableResource& resource = object.Add<KestCollectableResource>();
    resource._type = ReadType(kind["type"]);
    resource._amount = node["amount"].Int();
    if (resource._amount < 1) node["amount"].Fail("a node holds at least one unit");
    resource._resourceShaker = object.Add<ResourceShaker>();

    // Turn and scale go on this child only, so the node object itself stays unscaled. That is why
    // the collider and the footprints below multiply by `scale` themselves, and why the collider's
    // centre stays 0.6 m up for a node of any size.
    SceneObject& models = object.AddChild("models");
    models.SetLocalRotation(Yaw(node.Float("yaw", 0)));
    models.SetLocalScale(scale);
    resource._modelContainer = models;
    // `_models` is filled in two ways: for food, one model per unit with all of them shown; for
    // the rest, three stages from full to empty with only the full one shown.
    if (resource._type == ResourceType::Food) {
        PutUnits(models, kind, resource._amount, resource);
    } else {
        const std::vector<std::string> steps = kind["models"].Strings();
        if (steps.size() != 3) kind["models"].Fail("a tree, stone or iron node has a full, a half and an empty model");
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SceneObject& model = PutNodeModel(models, steps[i], steps[i], Vec3{0});
            model.SetActive(i == 0);
            resource._models.emplace_back(&model);
        }
    }
    SceneObject& reach = object.AddChild("collider");
    reach.Add<SphereCollider>(kind["reach"].Float() * scale, Vec3{0, 0.6f, 0}, true);
    reach.Add<ColliderTag>(ResourceCollector::RESOURCE_COLLIDER);
    // This circle is cut out of the walkable ground. It must stay smaller than the reach plus the
    // hero's 0.45 m ball, or the hero could not come near enough to touch the node's sphere.
    footprints.circles.push_back({at, kind["footprint"].Float() * scale});
    // Kept clear one metre past the reach: a reach of 1.2 at scale 1.5 gives 1.8 + 1 = 2.8 m.
    footprints.keepClear.push_back({at, kind["reach"].Float() * scale + 1});
    return resource;
}

ResourceContainer& PutNodes(SceneObject& root, const Data& scene, Footprints& footprints) {
    SceneObject& object = root.AddChild("resources");
    ResourceContainer& container = object.Add<ResourceContainer>();
    ResourceGroup& group = object.Add<ResourceGroup>();
    for (const Data& node : scene.Items("nodes")) {
        group._resources.emplace_back(&PutNode(object, node, scene["kinds"], footprints));
    }
    return container;
}

// The spawn group is created on a hidden object, which nothing here shows; the container is handed
// that object, not the group component.
KestEnemyContainer& PutEnemies(SceneObject& root, const Data& enemies, Footprints& footprints) {
    enemies.AllowOnly({"count", "startDelay", "points", "model", "health", "damage", "speed", "sight", "reach", "wait",
                       "healthBar", "eyes"});
    SceneObject& object = root.AddChild("enemies");
    KestEnemyContainer& container = object.Add<KestEnemyContainer>();
    SceneObject& groupObject = object.AddHiddenChild("spawn group");
    KestSpawnGroup& group = groupObject.Add<KestSpawnGroup>();
    group._count = enemies["count"].Int();
    group._startSpawnDelay = enemies["startDelay"].Float();
    group._enemyTemplate = JoystickEnemy(enemies);
    int index = 0;
    for (const Data& point : enemies["points"].Items()) {
        const Vec2 at = point.Vector2();
        group._spawnPoints.emplace_back(&groupObject.AddChild("spawn point " + std::to_string(index++), OnGround(at)));
        // A spawn point only asks for room, 1.5 m around; it adds no circle to cut, so it leaves
        // the ground under it walkable.
        footprints.keepClear.push_back({at, 1.5f});
    }
    if (group._spawnPoints.empty()) enemies["points"].Fail("at least one spawn point");
    container._spawnGroup = groupObject;
    return container;
}

/// The stick over the lower part of the screen, and the four counters along the top.
struct Screen {
    Joystick* stick = nullptr;
    ResourcesCounter* counters = nullptr;
};

Screen PutScreen(SceneObject& root, const Data& stick, const Data& icons) {
    stick.AllowOnly({"radius", "deadZone", "height"});
    SceneObject& canvas = root.AddChild("screen");
    canvas.Add<UiRect>().Stretch();
    canvas.Add<Canvas>(kHudOrder);
    const float height = stick["height"].Float();
    // Centred at half its height above the bottom edge, the area reaches exactly down to it: a
    // height of 400 spans 0 to 400.
    SceneObject& area = Element(canvas, "stick", {0.5f, 0}, {0, height / 2}, {540, height});
    Joystick& joystick = area.Add<Joystick>(stick["radius"].Float());
    joystick._deadZone = stick["deadZone"].Float();
    area.Add<TapTarget>(kStickTarget);

    SceneObject& hud = Filled(canvas, "hud");
    ResourcesCounter& counters = hud.Add<ResourcesCounter>();
    icons.AllowOnly({"Tree", "Stone", "Iron", "Food"});
    counters._treeIcon = icons["Tree"].String();
    counters._stoneIcon = icons["Stone"].String();
    counters._ironIcon = icons["Iron"].String();
    counters._foodIcon = icons["Food"].String();
    // In the order of the maps' counters: wood, stone, iron, then food.
    counters._treeCounter = PutCounter(hud, "wood counter", counters._treeIcon, 0, kCounterTop);
    // Slots run from the left, and their order is not that of ResourceType, so a slot can't be had
    // from a type by a cast.
    counters._stoneCounter = PutCounter(hud, "stone counter", counters._stoneIcon, 1, kCounterTop);
    counters._ironCounter = PutCounter(hud, "iron counter", counters._ironIcon, 2, kCounterTop);
    counters._foodCounter = PutCounter(hud, "food counter", counters._foodIcon, 3, kCounterTop);
    return {&joystick, &counters};
}

}  // namespace

void AssembleJoystickScene(SceneAssembly& assembly, const Data& scene) {
    scene.AllowOnly({"environment", "cameras", "zone", "fade", "portal", "heroDrop", "hero", "stick", "icons",
                     "enemies", "kinds", "nodes", "navigation", "sea", "props", "scatter"});
    SceneObject& root = assembly.root;
    // OneOf gives the position in the list: 0 is day, 1 is night.
    Render::SetEnvironment(scene["environment"].OneOf({"day", "night"}) == 0 ? Environment::Day()
                                                                             : Environment::Night());
    Footprints footprints;
    PutProps(root, scene["props"], scene["navigation"]["obstacles"], footprints);
    ResourceContainer& resources = PutNodes(root, scene, footprints);
    KestEnemyContainer& enemies = PutEnemies(root, scene["enemies"], footprints);
    for (const Data& scatter : scene.Items("scatter"))
        Scatter(root, scatter, scene["navigation"]["obstacles"], footprints);
    PutGround(scene["navigation"], footprints);
    PutSea(root, scene["sea"]);

    KestCameraController& cameras = PutCameras(root, scene["cameras"]);
    KestFadeRenderer& fade = PutZone(root, scene["zone"], scene["fade"]);

    SceneObject& heroes = root.AddChild("hero");
    KestCharacterContainer& container = heroes.Add<KestCharacterContainer>();
    SpawnPortal& portal = PutPortal(heroes, scene["portal"]);
    // `landing` is the portal's own default spawn point, which PutPortal must have set. Lifting it
    // by `heroDrop` makes the hero start above the ground: with 2, a point at height 0 moves to 2
    // m, and x and z stay as they are.
    SceneObject& landing = *portal._defaultSpawnPoint;
    landing.SetPosition(landing.Position() + Vec3{0, scene["heroDrop"].Float(), 0});
    container._spawnPortal = portal;
    container._characterTemplate = JoystickHero(scene["hero"]);
    SceneObject& particles = root.AddChild("particles");

    const Screen screen = PutScreen(root, scene["stick"], scene["icons"]);

    // Last, so that every other part has been created when it starts them.
    Bootstrapper& bootstrapper = root.AddChild("bootstrapper").Add<Bootstrapper>();
    // Setting these links starts nothing by itself. The hero is reached through its container,
    // since it does not exist yet.
    bootstrapper._characterContainer = container;
    bootstrapper._enemyContainer = enemies;
    bootstrapper._resourceContainer = resources;
    bootstrapper._joystick = screen.stick;
    bootstrapper._cameraController = cameras;
    bootstrapper._fadeRenderer = fade;
    bootstrapper._resourcesCounter = screen.counters;
    bootstrapper._particleHandler = particles;
    // The portal keeps its open size as it is enabled; the bootstrapper opens it as it is created.
    assembly.createFirst.push_back(&portal);
}
