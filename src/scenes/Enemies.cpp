#include "scenes/Enemies.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "combat/Enemy.h"
#include "combat/EnemyAnimator.h"
#include "combat/EnemyContainer.h"
#include "combat/EnemyMover.h"
#include "combat/EnemyResourceHandler.h"
#include "combat/EnemyStats.h"
#include "combat/EnemyStatsChanger.h"
#include "combat/FightDetectionCollider.h"
#include "combat/FightStartCollider.h"
#include "combat/Raid.h"
#include "combat/RaidContainer.h"
#include "combat/ReleasePoint.h"
#include "combat/SpawnGroup.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "platform/animation/Animator.h"
#include "platform/animation/JointAttachment.h"
#include "platform/core/Content.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/render/Glow.h"
#include "platform/render/ModelData.h"
#include "platform/render/ModelRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/CombatEffects.h"
#include "scenes/HealthBars.h"

namespace {

// Metres: what zones, towers and bullets see of a creature is one ball from its feet to 1.5 m.
constexpr float kBodyRadius = 0.75f;
constexpr float kTriggerHeight = 0.6f;  // the fight triggers' centre above the feet, as the colonists'
// How much of the mist outside the zones covers a creature, 0 to 1: little, so that it shows through the dark.
constexpr float kMistOnCreatures = 0.16f;
// The colonists' sight in metres, doubled while they guard a raid.
constexpr float kGuardSight = 4;
constexpr float kRaidSightFactor = 2;
// Metres a raider ends up from its rally point: the raid's spread and its own (each -2..0) and its one step (-4..2).
constexpr float kRallyLow = -8;
constexpr float kRallyHigh = 2;
// Metres a point may lie off the fight mesh (inside a trunk or a rock of the forest), and how near a path must come to
// a point to join it.
constexpr float kOnMesh = 2.5f;
constexpr float kJoined = 1.5f;

Vec3 OnGround(Vec2 at) { return {at.x, 0, at.y}; }

struct Kind {
    std::string name;
    std::string model;
    int health = 0;
    int damage = 0;
    float speed = 0;
    float sight = 0;
    float reach = 0;
    int gemsMin = 0;
    int gemsMax = 0;
    int drop = 0;
};

struct Creatures {
    std::map<std::string, Kind> kinds;
    float healthBar = 0;
    float eyeGlow = 0;
    float eyeStrength = 0;
    std::map<ResourceType, float> lootStep;
};

Creatures ReadCreatures(const Data& data) {
    data.AllowOnly({"kinds", "healthBar", "eyes", "lootStep"});
    Creatures creatures;
    for (const Data& entry : data["kinds"].Items()) {
        entry.AllowOnly({"model", "health", "damage", "speed", "sight", "reach", "gems", "drop"});
        Kind kind;
        kind.name = entry.Key();
        kind.model = entry["model"].String();
        kind.health = entry["health"].Int();
        kind.damage = entry["damage"].Int();
        kind.speed = entry["speed"].Float();
        kind.sight = entry["sight"].Float();
        kind.reach = entry["reach"].Float();
        const std::vector<int> gems = entry["gems"].Ints();
        if (gems.size() != 2 || gems[0] > gems[1]) entry["gems"].Fail("the least and the most gems of a kill");
        kind.gemsMin = gems[0];
        kind.gemsMax = gems[1];
        kind.drop = entry["drop"].Int();
        if (kind.health < 1 || kind.speed <= 0 || kind.sight <= kind.reach || kind.drop < 0 || kind.drop > 100)
            entry.Fail("a creature needs health, a pace, a sight beyond its reach and a chance of 0 to 100");
        creatures.kinds[kind.name] = kind;
    }
    creatures.healthBar = data["healthBar"].Float();
    const Data& eyes = data["eyes"];
    eyes.AllowOnly({"glow", "strength"});
    creatures.eyeGlow = eyes["glow"].Float();
    creatures.eyeStrength = eyes["strength"].Float();
    const Data& steps = data["lootStep"];
    steps.AllowOnly({"Tree", "Stone", "Food", "Iron"});
    for (const ResourceType type : {ResourceType::Tree, ResourceType::Stone, ResourceType::Food, ResourceType::Iron})
        creatures.lootStep[type] = steps[ResourceTypeName(type)].Float();
    return creatures;
}

const Kind& KindOf(const Creatures& creatures, const Data& name) {
    const auto found = creatures.kinds.find(name.String());
    if (found == creatures.kinds.end()) name.Fail("no creature of that kind in content/combat/enemies.yaml");
    return found->second;
}

/// A creature, hidden, as a pool makes it: its shared body, its stats, its load holders and its path on the mist's
/// mesh. The pool's owner runs its `Init`.
Template<Enemy> EnemyTemplate(const Kind& kind, const Creatures& creatures) {
    CreatureBody body;
    body.model = kind.model;
    body.speed = kind.speed;
    body.graphMask = Navigation::GraphMask("wander");
    body.radius = kBodyRadius;
    body.height = kBodyRadius;
    body.sight = kind.sight;
    body.reach = kind.reach;
    body.barLift = creatures.healthBar;
    body.eyeGlow = creatures.eyeGlow;
    body.eyeStrength = creatures.eyeStrength;
    return [kind, body, lootStep = creatures.lootStep](SceneObject& parent) -> Enemy& {
        SceneObject& object = parent.AddHiddenChild(kind.name);
        Enemy& enemy = BuildCreature(object, body);
        EnemyStats& stats = object.Get<EnemyStats>();
        stats._health = kind.health;
        stats._damage = kind.damage;
        enemy.gemsAmountMin = kind.gemsMin;
        enemy.gemsAmountMax = kind.gemsMax;
        enemy.dropChance = kind.drop;

        SceneObject& load = object.AddChild("load");
        load.Add<JointAttachment>("load");
        EnemyResourceHandler& handler = load.Add<EnemyResourceHandler>();
        handler._woodHandler = &load.AddChild("wood");
        handler._stoneHandler = &load.AddChild("stone");
        handler._foodHandler = &load.AddChild("food");
        handler._ironHandler = &load.AddChild("iron");
        const auto step = [&lootStep](ResourceType type) {
            const auto found = lootStep.find(type);
            return found == lootStep.end() ? 0.f : found->second;
        };
        handler._woodAddition = step(ResourceType::Tree);
        handler._stoneAddition = step(ResourceType::Stone);
        handler._foodAddition = step(ResourceType::Food);
        handler._ironAddition = step(ResourceType::Iron);
        enemy._resourcehandler = &handler;
        return enemy;
    };
}

/// What a raider carries off from a storage of each kind, indexed by resource type.
std::vector<Template<SceneObject>> LootTemplates() {
    const auto piece = [](const std::string& model) -> Template<SceneObject> {
        return [model](SceneObject& parent) -> SceneObject& {
            SceneObject& object = parent.AddChild(model);
            object.Add<ModelRenderer>(model);
            return object;
        };
    };
    return {piece("carried_plank"), piece("carried_stone"), piece("carried_apples"), piece("carried_bar")};
}

/// The points of a list, each pulled onto the fight mesh; a point off it stops the start.
std::vector<Vec3> Points(const Data& list, const NavMesh& fight) {
    std::vector<Vec3> points;
    for (const Data& entry : list.Items()) {
        const std::optional<Vec3> on = fight.Nearest(OnGround(entry.Vector2()), kOnMesh);
        if (!on) entry.Fail("not on the island's ground");
        points.push_back(*on);
    }
    if (points.empty()) list.Fail("at least one point");
    return points;
}

void RequireJoined(const NavMesh& fight, Vec3 from, Vec3 to, const Data& where) {
    const std::vector<Vec3> path = fight.FindPath(from, to);
    if (path.empty() || Length(path.back() - to) > kJoined) where.Fail("cannot be reached from the storages");
}

/// A creature that comes out within a boss's sight stands on its fighting ground and falls on the band there.
void RequireClearOfBosses(Vec3 point, const Data& where) {
    for (const Data& boss : Content::Load("combat/bosses.yaml").Items("bosses")) {
        const Vec2 at = boss["at"].Vector2();
        if (Distance(Vec2{point.x, point.z}, at) <= boss["sight"].Float())
            where.Fail("a creature would come out on a boss's fighting ground");
    }
}

SpawnGroup& PutGroup(SceneObject& parent, const std::string& name, const Data& group, const Creatures& creatures,
                     const NavMesh& fight, const std::vector<ResourceStorage*>& storages) {
    group.AllowOnly({"kinds", "count", "points"});
    SceneObject& object = parent.AddHiddenChild(name);
    SpawnGroup& spawnGroup = object.Add<SpawnGroup>();
    spawnGroup._count = group["count"].Int();
    if (spawnGroup._count < 1) group["count"].Fail("a group of nobody");
    // One group is one kind per pool; the next kinds take the group's later members in turn.
    const std::vector<Data>& kinds = group["kinds"].Items();
    if (kinds.empty()) group["kinds"].Fail("at least one kind");
    std::vector<Template<Enemy>> templates;
    for (const Data& kind : kinds) templates.push_back(EnemyTemplate(KindOf(creatures, kind), creatures));
    spawnGroup._enemyPrefab = [templates, next = std::make_shared<std::size_t>(0)](SceneObject& holder) -> Enemy& {
        const Template<Enemy>& made = templates[(*next)++ % templates.size()];
        return made(holder);
    };
    for (const Vec3& point : Points(group["points"], fight)) {
        if (!storages.empty()) RequireJoined(fight, storages.front()->Position(), point, group["points"]);
        RequireClearOfBosses(point, group["points"]);
        spawnGroup._spawnPoints.emplace_back(&object.AddChild("spawn point", point));
    }
    return spawnGroup;
}

/// Every place a raider may end up around `rally` must lie in the doubled sight of one guard post.
void RequireGuarded(Vec3 rally, const std::vector<Vec2>& posts, const Data& where) {
    const float sight = kGuardSight * kRaidSightFactor;
    for (const Vec2& post : posts) {
        const float dx = std::max(std::abs(rally.x + kRallyLow - post.x), std::abs(rally.x + kRallyHigh - post.x));
        const float dz = std::max(std::abs(rally.z + kRallyLow - post.y), std::abs(rally.z + kRallyHigh - post.y));
        if (std::sqrt(dx * dx + dz * dz) <= sight) return;
    }
    where.Fail("a raider waiting here would stand out of every guard's sight, and the raid would never end");
}

/// The shared model of a creature to the one this island draws in its place.
std::map<std::string, std::string>& Looks() {
    static std::map<std::string, std::string> looks;
    return looks;
}

const std::string& LookOf(const std::string& model) {
    const auto found = Looks().find(model);
    return found == Looks().end() ? model : found->second;
}

/// Sight and reach look only for the reach of the other side, and bodies only for zones, towers, bullets and
/// pickups. So the creatures' side ("enemy", "enemy_fight") and the colonists' side ("Character", "fight") never meet
/// among themselves, and no sight or reach meets a body.
void KeepSidesApart() {
    const int body = Layers::Index("enemy"), fight = Layers::Index("enemy_fight");
    const int colonist = Layers::Index("Character"), colonistFight = Layers::Index("fight");
    const std::pair<int, int> apart[] = {{body, body},
                                         {body, fight},
                                         {fight, fight},
                                         {colonistFight, colonistFight},
                                         {colonist, colonistFight},
                                         {body, colonistFight},
                                         {fight, colonist},
                                         {fight, Layers::Index("zone")}};
    for (const auto& [a, b] : apart) {
        if (Physics::LayersTouch(a, b)) Physics::SetLayersTouch(a, b, false);
    }
}

}  // namespace

void UseCreatureLooks(const Data* looks) {
    Looks().clear();
    if (!looks) return;
    for (const Data& entry : looks->Items()) {
        Models::Get(entry.Key());
        Models::Get(entry.String());
        Looks()[entry.Key()] = entry.String();
    }
}

void PutEyeGlows(SceneObject& object, const ModelRenderer& renderer, float radius, float strength) {
    // The eyes glow in their own colour, so that a creature in the dark is seen by them first.
    const ModelData& model = renderer.Model();
    for (const char* eye : {"eyeL", "eyeR"}) {
        const int part = model.Find(eye);
        if (part < 0) continue;
        SceneObject& glow = object.AddChild(std::string(eye) + " glow");
        glow.Add<JointAttachment>(eye);
        glow.Add<Glow>(radius, model.parts[static_cast<std::size_t>(part)].colour, strength);
    }
}

Enemy& BuildCreature(SceneObject& object, const CreatureBody& body) {
    KeepSidesApart();
    const std::string& model = LookOf(body.model);
    ModelRenderer& renderer = object.Add<ModelRenderer>(model);
    renderer._mist = kMistOnCreatures;
    Animator& animator = object.Add<Animator>(model);
    NavAgent& agent = object.Add<NavAgent>();
    agent._speed = body.speed;
    if (body.graphMask != 0) agent._graphMask = body.graphMask;
    object.Add<SphereCollider>(body.radius, Vec3{0, body.height, 0}, true).SetLayer(Layers::Index("enemy"));
    object.Add<EnemyStats>();

    EnemyMover& mover = object.Add<EnemyMover>();
    mover._agent = &agent;
    EnemyAnimator& enemyAnimator = object.Add<EnemyAnimator>();
    enemyAnimator._animator = &animator;
    enemyAnimator._agent = &agent;
    Enemy& enemy = object.Add<Enemy>();
    enemy._mover = &mover;
    enemy._animator = &enemyAnimator;

    SceneObject& sight = object.AddChild("fight detection");
    sight.Add<SphereCollider>(body.sight, Vec3{0, kTriggerHeight, 0}, true).SetLayer(Layers::Index("enemy_fight"));
    sight.Add<FightDetectionCollider>();
    SceneObject& reach = object.AddChild("fight reach");
    reach.Add<SphereCollider>(body.reach, Vec3{0, kTriggerHeight, 0}, true).SetLayer(Layers::Index("enemy_fight"));
    reach.Add<FightStartCollider>();

    if (body.eyeGlow > 0) PutEyeGlows(object, renderer, body.eyeGlow, body.eyeStrength);
    BuildHealthBar(object, body.barLift, body.boss);
    PutEnemyEffects(enemy, body.barLift);
    return enemy;
}

Enemy& PutCreature(SceneObject& parent, const Data& kind, Vec3 at) {
    const Creatures creatures = ReadCreatures(Content::Load("combat/enemies.yaml"));
    Enemy& enemy = EnemyTemplate(KindOf(creatures, kind), creatures)(parent);
    enemy.Object().SetPosition(at);
    return enemy;
}

EnemyContainer& PutEnemies(SceneObject& root, const Data& enemies, const Data& guardPosts,
                           const std::vector<ResourceStorage*>& storages) {
    enemies.AllowOnly({"takeInterval", "perStorage", "day", "night", "far", "rally", "raids"});
    const Creatures creatures = ReadCreatures(Content::Load("combat/enemies.yaml"));
    const NavMesh* fight = Navigation::MeshFor(Navigation::GraphMask("work"));
    if (!fight) enemies.Fail("the fight mesh is built first");

    SceneObject& object = root.AddHiddenChild("enemies");
    EnemyContainer& container = object.Add<EnemyContainer>();
    container._statsChanger = object.Add<EnemyStatsChanger>();
    int index = 0;
    for (const Data& group : enemies.Items("day")) {
        SpawnGroup& made = PutGroup(object, "day group " + std::to_string(index++), group, creatures, *fight, storages);
        container._spawnGroup.emplace_back(&made.Object());
    }
    index = 0;
    for (const Data& group : enemies.Items("night")) {
        SpawnGroup& made =
            PutGroup(object, "night group " + std::to_string(index++), group, creatures, *fight, storages);
        container._eventSpawnGroup.emplace_back(&made.Object());
    }
    if (container._spawnGroup.size() != 6 || container._eventSpawnGroup.size() != 6)
        enemies.Fail("six day groups and six night groups, one for each band of levels");
    container._spawnFarGroup = &PutGroup(object, "far group", enemies["far"], creatures, *fight, storages).Object();

    RaidContainer& raids = object.AddChild("raids").Add<RaidContainer>();
    raids._subtractingDelay = enemies["takeInterval"].Float();
    raids._maxEnemyCountToStorage = enemies["perStorage"].Int();
    if (raids._subtractingDelay <= 0 || raids._maxEnemyCountToStorage < 1)
        enemies.Fail("raiders need a take interval and room at a storage");
    for (ResourceStorage* storage : storages) raids._storages.emplace_back(storage);
    raids._resourcePrefabs = LootTemplates();
    container._raidContainer = &raids;
    container._freezeSpellParticle = FreezeEffect();

    std::vector<Vec2> posts;
    for (const Data& post : guardPosts.Items()) posts.push_back(post.Vector2());
    const std::vector<Vec3> rally = Points(enemies["rally"], *fight);
    for (std::size_t i = 0; i < rally.size(); ++i) {
        RequireGuarded(rally[i], posts, enemies["rally"].Items()[i]);
        for (ResourceStorage* storage : storages)
            RequireJoined(*fight, storage->Position(), rally[i], enemies["rally"]);
    }

    index = 0;
    for (const Data& entry : enemies.Items("raids")) {
        entry.AllowOnly({"wave", "spawns"});
        SceneObject& raidObject = raids.Object().AddChild("raid " + std::to_string(index++));
        Raid& raid = raidObject.Add<Raid>();
        int total = 0;
        for (const Data& part : entry["wave"].Items()) {
            const std::vector<Data>& pair = part.Items();
            if (pair.size() != 2) part.Fail("a kind and a count");
            const int count = pair[1].Int();
            if (count < 0) pair[1].Fail("a count of raiders");
            total += count;
            raid.Content.push_back(RaidContent{EnemyTemplate(KindOf(creatures, pair[0]), creatures), count});
        }
        // A wave of nobody would release no raider, and nothing would end its raid.
        if (total < 1) entry["wave"].Fail("a raid of nobody never ends");
        for (const Vec3& point : Points(entry["spawns"], *fight)) {
            for (ResourceStorage* storage : storages)
                RequireJoined(*fight, storage->Position(), point, entry["spawns"]);
            // Where the raid releases its creatures.
            SceneObject& spawn = raidObject.AddChild("spawn point", point);
            spawn.Add<ReleasePoint>();
            raid.SpawnPoints.emplace_back(&spawn);
        }
        for (const Vec3& point : rally) raid.RunPoints.emplace_back(&raidObject.AddChild("rally point", point));
        raids._raids.emplace_back(&raid);
    }
    if (raids._raids.size() != 7) enemies["raids"].Fail("seven raids, one for each band of levels");
    return container;
}
