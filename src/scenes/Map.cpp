/*
 * Assembles a whole map from its data in a fixed order, with the footprints as the state shared by
 * most of the early steps. Props, gathering grounds and crafts come first; then the grounds that
 * must stay free are marked, the forest is scattered round them and the navigation is built from
 * the result. The towers precede the frame, which yields the display and the registry that later
 * parts are entered in. Creatures, drops, shop and the other systems follow, several of them
 * needing what an earlier one returned. Moving a call can therefore change the layout or leave a
 * later part without what it needs.
 */
#include "scenes/Map.h"

#include <algorithm>
#include <string>
#include <vector>

#include "characters/AroundPlacer.h"
#include "combat/EnemyContainer.h"
#include "combat/TowerAttackable.h"
#include "economy/CollectableResource.h"
#include "economy/ResourcesInstance.h"
#include "frame/CrystalBob.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Content.h"
#include "platform/core/Random.h"
#include "platform/host/Device.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/Glow.h"
#include "platform/render/Light.h"
#include "platform/render/ModelData.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Render.h"
#include "platform/render/Water.h"
#include "platform/scene/Scenes.h"
#include "scenes/Achievements.h"
#include "scenes/Boosts.h"
#include "scenes/Bosses.h"
#include "scenes/Cheats.h"
#include "scenes/Chests.h"
#include "scenes/Colonists.h"
#include "scenes/Crafts.h"
#include "scenes/Drops.h"
#include "scenes/Enemies.h"
#include "scenes/Explorers.h"
#include "scenes/Forester.h"
#include "scenes/Gathering.h"
#include "scenes/Golem.h"
#include "scenes/MapFrame.h"
#include "scenes/Pets.h"
#include "scenes/Rescues.h"
#include "scenes/Return.h"
#include "scenes/ShopWindow.h"
#include "scenes/Stations.h"
#include "scenes/Towers.h"
#include "scenes/Tutorial.h"
#include "services/GlobalTimer.h"
#include "services/RewardManager.h"

namespace {

// Flat positions in the data are x and z: the second number becomes z, and the height is given
// apart.
Vec3 OnGround(Vec2 at, float height = 0) { return {at.x, height, at.y}; }

SceneObject& PutModel(SceneObject& parent, const std::string& name, const std::string& model, Vec3 at, float yaw,
                      float scale, bool isStatic) {
    SceneObject& object = parent.AddChild(name, at);
    object.SetLocalRotation(Yaw(yaw));
    object.SetLocalScale(scale);
    object.Add<ModelRenderer>(model, ModelRenderer::Recolour{}, isStatic);
    return object;
}

// OneOf gives the place of the word in the list, so the cases must keep the order of that list;
// the default stands for "crystal".
void AddLamp(SceneObject& object, const Data& lamp) {
    switch (lamp.OneOf({"fire", "torch", "crystal"})) {
        case 0: Light::Fire(object); break;
        case 1: Light::Torch(object); break;
        default: Light::Crystal(object); break;
    }
}

// The glow hangs on a child of the prop, so its height is scaled with the prop: a height of 2 on a
// prop of scale 1.5 is 3 metres up.
void AddGlow(SceneObject& object, const Data& glow) {
    glow.AllowOnly({"height", "radius", "colour", "strength"});
    SceneObject& at = object.AddChild("glow", {0, glow.Float("height", 0), 0});
    at.Add<Glow>(glow["radius"].Float(), glow["colour"].Colour(), glow["strength"].Float());
}

void AddParticles(SceneObject& object, const Data& particles) {
    particles.AllowOnly({"kind", "height"});
    const int kind = particles["kind"].OneOf({"sparks", "smoke"});
    SceneObject& at = object.AddChild("particles", {0, particles.Float("height", 0), 0});
    at.Add<ParticleEffect>(kind == 0 ? ParticleSettings::Sparks() : ParticleSettings::Smoke(), true);
}

/// A model that bobs at its place, as the crystal does: it rests at a local height of 0.5 on a pivot below it.
SceneObject& PutBobbing(SceneObject& parent, const std::string& model, Vec3 at, float yaw, float scale) {
    // The pivot is lowered by just what the child is raised. At a scale of 2 it lies 1 metre under
    // the place, and the child's local 0.5 doubled brings the model back to it.
    SceneObject& pivot = parent.AddChild(model + " pivot", at - Vec3{0, CrystalBob::kRestHeight * scale, 0});
    pivot.SetLocalRotation(Yaw(yaw));
    pivot.SetLocalScale(scale);
    // Not static, because it moves. The scale and yaw are on the pivot, so the model itself keeps
    // a scale of 1. The model is returned and not the pivot, so a lamp or glow added to it bobs
    // along.
    SceneObject& object = PutModel(pivot, model, model, {0, CrystalBob::kRestHeight, 0}, 0, 1, false);
    object.Add<CrystalBob>();
    return object;
}

/// The round footprint of a placed model that the workers walk around, from the map's table of them; none for models
/// that are stepped over or walked through.
void AddFootprint(Footprints& footprints, const Data& obstacles, const std::string& model, Vec3 at, float scale) {
    // The table holds radii for a scale of 1: a radius of 0.6 at a scale of 1.5 blocks 0.9 metres.
    // The height of the model plays no part.
    if (const Data* radius = obstacles.Find(model))
        footprints.circles.push_back({{at.x, at.z}, radius->Float() * scale});
}

}  // namespace

// Props stand exactly where the data puts them and are not tested against the grounds to be kept
// clear, unlike the scattered models. Their footprints are recorded for the navigation that is
// built later.
void PutProps(SceneObject& root, const Data& list, const Data& obstacles, Footprints& footprints) {
    SceneObject& props = root.AddChild("props");
    for (const Data& prop : list.Items()) {
        prop.AllowOnly({"model", "at", "height", "yaw", "scale", "static", "bobs", "lamp", "glow", "particles"});
        const std::string& model = prop["model"].String();
        const Vec3 at = OnGround(prop["at"].Vector2(), prop.Float("height", 0));
        const float scale = prop.Float("scale", 1);
        // The "static" entry has no effect on a bobbing prop, since that is built as a moving one.
        SceneObject& object = prop.Bool("bobs", false) ? PutBobbing(props, model, at, prop.Float("yaw", 0), scale)
                                                       : PutModel(props, model, model, at, prop.Float("yaw", 0), scale,
                                                                  prop.Bool("static", true));
        if (const Data* lamp = prop.Find("lamp")) AddLamp(object, *lamp);
        if (const Data* glow = prop.Find("glow")) AddGlow(object, *glow);
        if (const Data* particles = prop.Find("particles")) AddParticles(object, *particles);
        AddFootprint(footprints, obstacles, model, at, scale);
    }
}

namespace {

/// A model drawn by its share of the weights; "none" leaves the place empty.
const std::string* PickModel(const Data& models, float draw) {
    // The weights needn't add up to 1. With 3 and 1 the shares end at 0.75 and 1, so a draw of 0.8
    // gives the second model.
    float total = 0;
    for (const Data& entry : models.Items()) total += entry.Float();
    float passed = 0;
    for (const Data& entry : models.Items()) {
        passed += entry.Float() / total;
        // The comparison is strict, so an entry of weight 0 is not drawn. The pointer refers to
        // the key inside the data and is good for as long as the data is.
        if (draw < passed) return entry.Key() == "none" ? nullptr : &entry.Key();
    }
    // Reached when the list is empty, or when rounding leaves the sum just under the draw; the
    // place then stays empty.
    return nullptr;
}

}  // namespace

// Tries random places and keeps those that pass the tests. The layout follows from the seed and
// from the order of the draws, so adding, dropping or moving a draw changes every place after it.
void Scatter(SceneObject& root, const Data& scatter, const Data& obstacles, Footprints& footprints) {
    scatter.AllowOnly({"name", "seed", "tries", "most", "area", "clearRadius", "shore", "spacing", "models", "scale"});
    // Asks for each model once before anything is placed, whether or not a draw picks it later.
    for (const Data& entry : scatter["models"].Items()) {
        if (entry.Key() != "none") Models::Get(entry.Key());
    }
    SceneObject& group = root.AddChild(scatter["name"].String());
    RandomStream random{static_cast<std::uint64_t>(scatter["seed"].Int())};
    const Vec2 low = scatter["area"]["min"].Vector2();
    const Vec2 high = scatter["area"]["max"].Vector2();
    const float clear = scatter["clearRadius"].Float();
    const float slope = scatter["shore"]["slope"].Float();
    const float offset = scatter["shore"]["offset"].Float();
    const float spacing = scatter.Float("spacing", 0);
    // Without a "most" entry the number of tries is the limit, so it never stops the loop early.
    const int most = scatter.Int("most", scatter["tries"].Int());
    const Vec2 scale = scatter.Vector2("scale", Vec2{1});
    std::vector<Vec2> placed;
    // Counting the tries, not the successes, makes the loop end even if no free place is left.
    for (int i = 0; i < scatter["tries"].Int() && static_cast<int>(placed.size()) < most; ++i) {
        // The braces fix the order of the two draws, x before y, which a function call's arguments
        // would not.
        const Vec2 p{random.Float(low.x, high.x), random.Float(low.y, high.y)};
        // The clear radius is measured from the map's origin. The shore is a straight line and
        // places below it are dropped: with a slope of 0.5 and an offset of -20, the limit at x =
        // 10 is -15.
        if (Length(p) < clear || p.y < slope * p.x + offset) continue;
        // Centres are compared, and just with those of this scatter. With a spacing of 0 no place
        // is refused.
        if (std::any_of(placed.begin(), placed.end(), [&](Vec2 q) { return Distance(p, q) < spacing; })) continue;
        const std::string* model = PickModel(scatter["models"], random.Float());
        // Yaw and size are drawn before the empty place is skipped, so that "none" uses up as many
        // draws as a model does.
        const float yaw = random.Float(0, 360);
        const float size = random.Float(scale.x, scale.y);
        // An empty place isn't remembered: it counts neither towards the most nor for the spacing.
        if (!model) continue;
        // The same product as the footprint's radius, so the model's whole footprint must stay
        // outside the kept ground and not just its centre. Models without an entry count as
        // points.
        const float reach = obstacles.Float(*model, 0) * size;
        if (std::any_of(
                footprints.keepClear.begin(), footprints.keepClear.end(),
                [&](const NavMeshSource::Circle& clear) { return Distance(p, clear.centre) < clear.radius + reach; })) {
            continue;
        }
        placed.push_back(p);
        PutModel(group, *model, *model, OnGround(p), yaw, size, true);
        AddFootprint(footprints, obstacles, *model, OnGround(p), size);
    }
}

namespace {

// How far a foreman's spot may be moved to find ground that can be walked, in metres.
constexpr float kMostSpotShift = 1.5f;

/// The foremen's spots are laid out round each ring before the mesh is built, and one may fall on a neighbour's
/// footprint: each such spot moves to the nearest ground that can be walked.
void PutForemanSpotsOnTheMesh(SceneObject& root) {
    // Runs after the navigation is built; with no mesh for the workers the spots stay as they were
    // laid out.
    const NavMesh* mesh = Navigation::MeshFor(Navigation::GraphMask("work"));
    if (!mesh) return;
    for (AroundPlacer* placer : root.FindAllInChildren<AroundPlacer>(true)) {
        Point* spot = placer->ForemanPosition();
        // A spot within a centimetre of the mesh counts as being on it and is left alone.
        if (!spot || mesh->Nearest(spot->Position(), 0.01f)) continue;
        // If there is no walkable ground within reach, the spot also stays where it is.
        if (const std::optional<Vec3> near = mesh->Nearest(spot->Position(), kMostSpotShift))
            spot->Object().SetPosition(*near);
    }
}

}  // namespace

void PutSea(SceneObject& root, const Data& sea) {
    sea.AllowOnly({"at", "height", "size"});
    SceneObject& object = root.AddChild("sea", OnGround(sea["at"].Vector2(), sea["height"].Float()));
    object.Add<Water>(sea["size"].Vector2());
}

void AssembleMap(SceneAssembly& assembly, const Data& map) {
    map.AllowOnly({"environment", "camera",  "zone",      "territory",  "craftEffects", "clock",  "sea",
                   "props",       "scatter", "gathering", "navigation", "colonists",    "loot",   "forester",
                   "enemies",     "golem",   "explorers", "pets",       "drops",        "chests", "rescues",
                   "stations",    "sites",   "creatures", "ambience"});
    SceneObject& root = assembly.root;
    Render::SetEnvironment(map["environment"].OneOf({"day", "night"}) == 0 ? Environment::Day() : Environment::Night());
    // Collects the circles that the workers walk round and the grounds that the scattering must
    // leave free; it is passed along and added to until the navigation is built.
    Footprints footprints;
    PutProps(root, map["props"], map["navigation"]["obstacles"], footprints);
    const Vec2 centre = map["zone"]["centre"].Vector2();
    const float lit = map["zone"]["startDistance"].Float();
    GatheringWorld world = PutGathering(root, map["gathering"], centre, lit, footprints);
    const Colonists colonists = PutColonists(root, map["colonists"], world);
    CraftManager& crafts = PutCrafts(root, world, footprints, map.Find("sites"));
    PutForester(root, map["forester"], map["gathering"], crafts, centre, lit, footprints);
    // These calls mark grounds before anything is scattered, because the scattering reads the
    // marks while it places its models.
    KeepBossGroundsClear(footprints, centre);
    KeepExplorerGroundsClear(map["explorers"], footprints);
    KeepCagesClear(map["pets"], footprints);
    KeepChestsClear(map["chests"], footprints);
    KeepPrisonsClear(map["rescues"], footprints);
    // Before the navigation, as each scattered model may add a footprint that the mesh has to
    // leave out.
    for (const Data& scatter : map.Items("scatter")) Scatter(root, scatter, map["navigation"]["obstacles"], footprints);
    PutNavigation(map["navigation"], footprints, centre);
    PutForemanSpotsOnTheMesh(root);
    PutSea(root, map["sea"]);
    // Before the frame: its territory manager numbers the towers' zones with the others.
    TowerAttackable& crystalTower = PutTowers(root, crafts);
    const Hud hud = PutMapFrame(assembly, map, world, colonists, crafts);
    // Looked up after the frame has been put, since the registry must already exist somewhere
    // under the root.
    InstanceCollection& registry = *root.FindInChildren<InstanceCollection>(true);
    registry._towerCrystal = &crystalTower;
    // The looks are set before the enemies are built; a map without this entry passes null.
    UseCreatureLooks(map.Find("creatures"));
    EnemyContainer& enemies =
        PutEnemies(root, map["enemies"], map["colonists"]["raidPoints"], world.storages->GetAllItems());
    registry._enemyContainer = &enemies;
    // Switched on after the registry knows the container, so that whatever wakes with it can find
    // it there.
    enemies.Object().SetActive(true);
    PutBosses(root, registry, centre);
    PutGolem(root, map["golem"], registry);
    // Takes the rows of the map's loot table directly from the data.
    PutExplorers(root, map["explorers"], map["loot"]["table"], registry);
    // The crates' loader before the shop and the stations, which drop theirs on its landing points.
    PutDrops(root, map["drops"], registry, footprints);
    PutBoosts(root, hud, registry, *root.FindInChildren<RewardManager>(true));
    // The tables returned here are needed by the stations below, as are the timers, which the shop
    // takes too; the shop in turn goes to the pets.
    const ChestTables chests = PutChests(root, map["chests"], registry, footprints);
    GlobalTimer& timers = PutTimers(root);
    const ShopWindow shop = PutShopWindow(hud, registry, timers);
    PutAchievements(assembly, hud, registry);
    PutStations(root, map["stations"], crafts, timers, chests, registry);
    PutPets(root, map["pets"], hud, shop, registry);
    PutRescues(root, map["rescues"], map["zone"], map["territory"], map["colonists"]["raidPoints"], registry);
    PutReturn(assembly, hud, registry);
    // Follows the other parts of the map's play, so that they are in place when it is wired to
    // them.
    FinishTheTutorial(assembly, hud, registry);
    // The cheats come last and depend on the device's setting; without it nothing of them is
    // added.
    if (Device::Get().cheats) PutCheats(root, hud, registry, crafts);
}
