/*
 * Builds the chests of a map: the three key chests that move between points, and the daily chest
 * with the plane that brings it. BuildChest makes any single chest from the shared chest file and
 * leaves it hidden, and the callers place it and wire what is special to it. KeepChestsClear
 * reserves the places before the scenery is strewn, and PutChests later checks the same places
 * against what was put. Within PutChests the reward tables come first, because the chests refer to
 * them, and the plane comes last, because it refers to the daily chest.
 */
#include "scenes/Chests.h"

#include <cmath>
#include <string>
#include <vector>

#include "economy/CharRewardTableRes.h"
#include "events/Chest.h"
#include "events/ChestRewardTable.h"
#include "events/DailyChest.h"
#include "events/DailyPlane.h"
#include "events/MapOfChests.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRect.h"
#include "scenes/Effects.h"
#include "scenes/Elements.h"
#include "scenes/Gathering.h"
#include "scenes/Interface.h"

namespace {

constexpr const char* kChestsFile = "events/chests.yaml";
constexpr const char* kFlightClip = "daily_plane_fly";
// The key icons over a chest, in interface units of a world canvas.
constexpr Vec2 kIconsCanvas{200, 80};
// Turns interface units into metres: the icon canvas of 200 by 80 becomes 2.4 by 0.96 metres.
constexpr float kCanvasScale = 0.012f;
constexpr float kIconSize = 40;
// An icon of 40 and a gap of 4; three icons span 2 * 44 + 40 = 128, well inside the canvas width
// of 200.
constexpr float kIconStep = 44;
constexpr float kChestMist = 0.3f;
// Metres a chest's place keeps clear of what stands round it.
constexpr float kChestClear = 1.6f;

Vec3 OnGround(Vec2 at, float height = 0) { return {at.x, height, at.y}; }

// The result is both the key under `kinds` in the chest file and part of the object's name, so it
// must match the spelling in the content.
const char* KindName(ChestType type) {
    switch (type) {
        case ChestType::Wood: return "wood";
        case ChestType::Silver: return "silver";
        case ChestType::Gold: return "gold";
        case ChestType::DailyChest: return "daily";
    }
    // Reached only by a value outside the four cases above.
    return "wood";
}

// Reads a reward table in which the row for level n stands at index n - 1; an empty table, a gap
// or a wrong order is refused.
std::vector<RewardChestRow> ReadRows(const Data& rows) {
    std::vector<RewardChestRow> read;
    for (const Data& row : rows.Items()) {
        row.AllowOnly({"lvl", "reward", "gems"});
        RewardChestRow& entry = read.emplace_back();
        entry.LVL = row["lvl"].Int();
        entry.Reward = row["reward"].Vector2();
        entry.Gems = row["gems"].Vector2();
        // The entry is already in the list, so its size is the level expected here: the third row
        // must say 3.
        if (entry.LVL != static_cast<int>(read.size())) row["lvl"].Fail("one row for each level, from 1 up");
        // Both pairs are least and most, and equal ends are allowed: gems of [2, 2] pass, [3, 2]
        // fails for its order and [0, 2] for its least. Only the gems must start at 1 or more.
        if (entry.Reward.x > entry.Reward.y || entry.Gems.x > entry.Gems.y || entry.Gems.x < 1)
            row.Fail("the least before the most, and at least one pickup");
    }
    if (read.empty()) rows.Fail("a table needs its rows");
    return read;
}

/// A reward table on its own object under `parent`.
ChestRewardTable& PutTable(SceneObject& parent, const std::string& name, const Data& rows) {
    ChestRewardTable& table = parent.AddChild(name).Add<ChestRewardTable>();
    table._rows = ReadRows(rows);
    return table;
}

// Hangs a row of key icons over the chest, as many as it requires, so the key count must be set on
// the chest before this is called.
void PutKeyIcons(SceneObject& object, Chest& chest, float lift) {
    SceneObject& canvas = object.AddChild("keys", Vec3{0, lift, 0});
    canvas.SetLocalScale(kCanvasScale);
    canvas.Add<UiRect>(Vec2{0.5f}, Vec2{0}, kIconsCanvas, Vec2{0.5f, 0});
    canvas.Add<Canvas>(0, true);
    const int keys = chest._keysRequired;
    // The distance between the first and last icon centres, which keeps the row centred: three
    // keys give 88 and centres at -44, 0 and 44, and one key gives 0. With no keys the loop does
    // not run and the canvas stays empty.
    const float width = kIconStep * static_cast<float>(keys - 1);
    for (int i = 0; i < keys; ++i) {
        const Vec2 at{-width / 2 + kIconStep * static_cast<float>(i), 30};
        SceneObject& icon = Element(canvas, "key " + std::to_string(i), {0.5f, 0}, at, {kIconSize, kIconSize});
        // The chest holds its icons from left to right, so index 0 is the leftmost.
        chest._icons.emplace_back(&icon.Add<Image>("🔑", 2.f));
    }
}

}  // namespace

Chest& BuildChest(SceneObject& parent, ChestType type, bool free, const std::string& target,
                  const ChestTables& tables) {
    // Shape, effects and tables are the same for all kinds; only the entry under `kinds` and the
    // `free` flag make one chest differ from another here.
    const Data& data = Content::Load(kChestsFile);
    const Data& kind = data["kinds"][KindName(type)];
    kind.AllowOnly({"model", "keys", "mult", "lifetime", "period"});
    SceneObject& object = parent.AddChild(std::string("chest ") + KindName(type));
    // Hidden before its components are added and left so, which means it is first shown with its
    // fields filled; showing it is up to the caller.
    object.SetActive(false);
    // Chests show through the mist, so that the player sees where the keys go.
    object.Add<ModelRenderer>(kind["model"].String())._mist = kChestMist;
    Animator& animator = object.Add<Animator>("chest");
    // A tap reaches the first tappable component of the object it hits: the daily chest's own comes first.
    if (type == ChestType::DailyChest) object.Add<DailyChest>();

    Chest& chest = object.Add<Chest>();
    chest._type = type;
    chest._free = free;
    chest._keysRequired = kind["keys"].Int();
    // The bounds also keep the icon row within its canvas.
    if (chest._keysRequired < 0 || chest._keysRequired > 3) kind["keys"].Fail("a chest takes 0 to 3 keys");
    chest._gemMult = kind["mult"].Float();
    chest._timeForLiveAfterOpen = kind["lifetime"].Float();
    chest._periodBetweenWaves = kind["period"].Float();
    chest._animator = animator;
    chest._rewardTable = tables.gems;
    chest._energyTable = tables.energy;
    chest._charRewardTable = tables.loot;

    const Data& tap = data["tap"];
    tap.AllowOnly({"size", "centre"});
    BoxCollider& box = object.Add<BoxCollider>(tap["size"].Vector3(), tap["centre"].Vector3());
    box.SetLayer(Layers::Index("clickable"));
    object.Add<TapTarget>(target);
    chest._collider = box;

    const Data& look = data["look"];
    look.AllowOnly({"icons", "gems", "vanish", "sparkle"});
    // A free chest gets no icons even when its kind asks for keys.
    if (!free) PutKeyIcons(object, chest, look["icons"].Float());
    chest._pointForSpawnGem = object.AddChild("gem point", Vec3{0, look["gems"].Float(), 0});
    // One object serves both as the gem point and as the place of the vanishing effect, so moving
    // it moves both.
    chest._pointForSpawnDisapearVFX = chest._pointForSpawnGem;
    SceneObject& vfx = object.AddChild("opening", Vec3{0, look["sparkle"].Float(), 0});
    vfx.Add<ParticleEffect>(Effect("chest opening"), true);
    vfx.SetActive(false);
    chest._vfx = vfx;
    const ParticleSettings vanish = Effect("chest vanish");
    // The settings are captured by value because the chest calls this long after BuildChest has
    // returned. Each call makes a new hidden child, which the caller has to show.
    chest._disapear = [vanish](SceneObject& at) -> ParticleEffect& {
        return at.AddHiddenChild("chest vanish").Add<ParticleEffect>(vanish);
    };
    return chest;
}

namespace {

std::string Describe(Vec2 at) { return "[" + std::to_string(at.x) + ", " + std::to_string(at.y) + "]"; }

// Lists the points and then the landing, so that the daily chest's place is reserved along with
// the others.
std::vector<Vec2> ChestPlaces(const Data& chests) {
    std::vector<Vec2> places;
    for (const Data& point : chests.Items("points")) places.push_back(point.Vector2());
    places.push_back(chests["daily"]["landing"].Vector2());
    return places;
}

/// A place of the chests must not stand on a node, a site or a prop that the map has put already.
void RequireClear(Vec2 at, const Footprints& footprints, const Data& where) {
    for (const NavMeshSource::Circle& circle : footprints.circles) {
        // The distance is taken to the edge of the circle: for a radius of 1 the chest must be at
        // least 2.6 metres from the centre.
        if (Distance(at, circle.centre) < circle.radius + kChestClear)
            where.Fail("a chest would stand on what stands at " + Describe(circle.centre));
    }
    for (const NavMeshSource::Box& box : footprints.boxes) {
        // The box is treated as the circle round its corners, so its rotation does not matter: a
        // site of 6 by 8 metres keeps chests 5 + 1.6 = 6.6 metres from its centre. This is
        // stricter than the rectangle beside its long sides.
        if (Distance(at, box.centre) < Length(box.size) / 2 + kChestClear)
            where.Fail("a chest would stand on the site at " + Describe(box.centre));
    }
}

/// The points round the island's edges, each with its chest point, and the placer with the three key chests.
MapOfChests& PutKeyChests(SceneObject& root, const Data& chests, const ChestTables& tables,
                          const Footprints& footprints) {
    SceneObject& object = root.AddChild("chests");
    // The placer's object is hidden until its points and its three chests are in place.
    object.SetActive(false);
    MapOfChests& map = object.Add<MapOfChests>();
    int index = 0;
    for (const Data& point : chests.Items("points")) {
        RequireClear(point.Vector2(), footprints, point);
        SceneObject& place = object.AddChild("chest point " + std::to_string(index++), OnGround(point.Vector2()));
        // Turns the point from its place towards the map's origin: [10, 0] gives a yaw of -90 and
        // [0, -10] gives 0.
        place.SetLocalRotation(Yaw(Degrees(std::atan2(-point.Vector2().x, -point.Vector2().y))));
        place.Add<ChestPoint>();
    }
    // The placer needs a free point beside the three it fills: an opened chest moves before its old point is free.
    if (index < 4) chests["points"].Fail("four chest points at least");
    SceneObject& holder = root.AddChild("key chests");
    map._wood = &BuildChest(holder, ChestType::Wood, false, "world/chest_wood", tables);
    map._silver = &BuildChest(holder, ChestType::Silver, false, "world/chest_silver", tables);
    map._gold = &BuildChest(holder, ChestType::Gold, false, "world/chest_gold", tables);
    for (Chest* chest : {map._wood.Get(), map._silver.Get(), map._gold.Get()}) chest->Object().SetActive(true);
    // Shown last, once the three chests are assigned and active.
    object.SetActive(true);
    return map;
}

/// The daily chest, hidden at its landing: the chest and its tap on one object, the landing dust, the glow after
/// its waves and the first-time hint.
DailyChest& PutDailyChest(SceneObject& root, const Data& daily, const ChestTables& tables) {
    // Two sections are called daily: this one, from the shared chest file, holds the timing,
    // sounds and hint height, while the parameter is the map's and gives the landing.
    const Data& look = Content::Load(kChestsFile)["daily"];
    look.AllowOnly({"fall", "releaseSound", "groundSound", "hint"});
    const Vec3 landing = OnGround(daily["landing"].Vector2());
    // The holder marks the landing apart from the chest, so it can serve as the ground point
    // wherever the chest itself is.
    SceneObject& holder = root.AddChild("daily chest holder", landing);
    Chest& chest = BuildChest(holder, ChestType::DailyChest, false, "world/chest_daily", tables);
    SceneObject& object = chest.Object();
    object.SetLocalRotation(Yaw(Degrees(std::atan2(-landing.x, -landing.z))));
    // BuildChest has already added this component ahead of the Chest, which the order of taps
    // depends on; it is fetched here, not added again.
    DailyChest& dailyChest = object.Get<DailyChest>();
    dailyChest._chest = chest;
    dailyChest._pointForGround = holder;
    dailyChest._timeFalling = look["fall"].Float();
    dailyChest._releaseAudio = look["releaseSound"].String();
    dailyChest._groudedAudio = look["groundSound"].String();

    SceneObject& dust = object.AddChild("dust");
    dust.Add<ParticleEffect>(Effect("chest landing"), true);
    dust.SetActive(false);
    dailyChest._dust = dust;
    SceneObject& glow = object.AddChild("glow", Vec3{0, 0.6f, 0});
    glow.Add<ParticleEffect>(Effect("daily chest glow"), true);
    glow.SetActive(false);
    chest._particle = glow;

    SceneObject& canvas = object.AddChild("hint canvas", Vec3{0, look["hint"].Float(), 0});
    canvas.SetLocalScale(kCanvasScale);
    canvas.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{260, 120}, Vec2{0.5f, 0});
    canvas.Add<Canvas>(0, true);
    dailyChest._chestPopUp = BuildPopUp(canvas, "hint", {0.5f, 0}, {0, 40}, {240, 64}, false);
    return dailyChest;
}

/// Where a flight starts so that the plane is over the landing when its clip lets the chest go.
Vec3 FlightStart(Vec3 over, Quat heading) {
    const AnimationClip& clip = Clips::Get(kFlightClip);
    for (const ClipEvent& event : clip.events) {
        // Takes the clip's movement up to the event, turned to the heading, away from the target.
        // If the plane flies 20 metres forward before the release, it starts 20 metres behind the
        // landing; a change of height is made up for in the same way.
        if (event.function == "Release") return over - heading * clip.RootMotionBetween(0, event.time, 0);
    }
    // A clip without the event stops the map from being built, since the start of the flight
    // cannot be worked out.
    throw StartError(std::string("the clip ") + kFlightClip + " has no Release event");
}

DailyPlane& PutDailyPlane(SceneObject& root, const Data& daily, DailyChest& dailyChest) {
    daily.AllowOnly({"landing", "height", "heading", "firework"});
    SceneObject& object = root.AddChild("daily plane");
    DailyPlane& plane = object.Add<DailyPlane>();

    const Quat heading = Yaw(daily["heading"].Float());
    const Vec3 over = OnGround(daily["landing"].Vector2(), daily["height"].Float());
    // Map coordinates are passed as a local position, so the plane's object has to stay at the
    // origin of the map.
    SceneObject& start = object.AddChild("flight start", FlightStart(over, heading));
    start.SetRotation(heading);
    plane._flightStart = start;

    SceneObject& flight = object.AddChild("flight", start.Position());
    flight.SetActive(false);
    Animator& animator = flight.Add<Animator>("daily_plane");
    PlaneMoving& moving = flight.Add<PlaneMoving>();
    // The flight's clip only moves the plane and calls its hooks; the model's own clip turns the propeller.
    SceneObject& model = flight.AddChild("plane model");
    model.Add<ModelRenderer>("daily_plane");
    model.Add<Animator>("daily_plane_model");
    moving._dailyChest = dailyChest;
    // The drop point hangs 0.6 metres under the plane and travels with it.
    moving._plane = flight.AddChild("drop", Vec3{0, -0.6f, 0});
    moving._dailyPlane = plane;
    plane._anim = animator;
    plane._planeModel = model;

    SceneObject& firework = object.AddChild("firework", daily["firework"].Vector3());
    firework.Add<ParticleEffect>(Effect("plane firework"), true);
    firework.SetActive(false);
    plane._firework = firework;
    return plane;
}

}  // namespace

void KeepChestsClear(const Data& chests, Footprints& footprints) {
    // The radius is the clearance that RequireClear adds later, so scenery that respects it leaves
    // the same room.
    for (Vec2 at : ChestPlaces(chests)) footprints.keepClear.push_back({at, kChestClear});
}

ChestTables PutChests(SceneObject& root, const Data& chests, InstanceCollection& registry,
                      const Footprints& footprints) {
    chests.AllowOnly({"points", "daily"});
    const Data& data = Content::Load(kChestsFile);
    data.AllowOnly({"kinds", "tap", "look", "gems", "energy", "daily"});
    SceneObject& tablesObject = root.AddChild("chest tables");
    ChestTables tables;
    tables.gems = &PutTable(tablesObject, "gems", data["gems"]);
    tables.energy = &PutTable(tablesObject, "energy", data["energy"]);
    // The loot table is shared with the rest of the map, so it is looked up under the root and not
    // made here.
    tables.loot = root.FindInChildren<CharRewardTableRes>(true);
    if (!tables.loot) throw StartError("the chests are put after the loot table");

    registry._mapOfChests = PutKeyChests(root, chests, tables, footprints);
    // Checked before the daily chest is built, and reported against the landing's own entry.
    RequireClear(chests["daily"]["landing"].Vector2(), footprints, chests["daily"]["landing"]);
    DailyChest& dailyChest = PutDailyChest(root, chests["daily"], tables);
    registry._dailyPlane = PutDailyPlane(root, chests["daily"], dailyChest);
    return tables;
}
