/*
 * Places a map's bosses from one data file and sets up the scheduler of timed events with its
 * countdown. KeepBossGroundsClear and PutBosses read the same file, one to reserve ground and one
 * to build, so their geometry has to agree. PutBosses needs the enemy container in the registry
 * and hands the bosses to the scheduler only if that is registered already, so PutTimedEvents
 * belongs before it. Bad data stops the build with a failure at the offending entry.
 */
#include "scenes/Bosses.h"

#include <cmath>
#include <string>
#include <vector>

#include "combat/BossesContainer.h"
#include "combat/Enemy.h"
#include "combat/EnemyContainer.h"
#include "economy/CollectableResource.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Localization.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "scenes/Elements.h"
#include "scenes/Enemies.h"
#include "scenes/Gathering.h"
#include "scenes/Hud.h"

namespace {

// The countdown's pill, in units at 540 wide: in the night timer's place under the day slider, which it never meets
// by day.
constexpr float kCountdownTop = 184;
constexpr Vec2 kCountdownSize{300, 40};
constexpr Color kPillColor = Color::Hex(0x211840, 0.74f);

// Room round the assemble row's end points, in metres, for a worker standing there.
constexpr float kAssembleRoom = 1;

// Map positions are flat: their y becomes the world's z, and the height is 0.
Vec3 OnGround(Vec2 at) { return {at.x, 0, at.y}; }

/// A point at `local` in the boss's frame, facing `lookAt`.
Point& PutPoint(SceneObject& parent, const std::string& name, Vec3 local, SceneObject& lookAt) {
    Point& point = parent.AddChild(name, local).Add<Point>();
    // Keeps the address of the object, not its position, so the boss must live as long as its
    // points.
    point._lookAtPoint = &lookAt;
    return point;
}

/// The fighting points on an arc of the boss's front, `radius` out; both ends of the arc hold a point.
BossCharactersPointsContainer& PutFightingPoints(SceneObject& boss, const Data& fighting) {
    fighting.AllowOnly({"count", "radius", "arc"});
    const int count = fighting["count"].Int();
    if (count < 1) fighting["count"].Fail("a boss needs a fighting point");
    const float radius = fighting["radius"].Float();
    const float arc = fighting["arc"].Float();
    SceneObject& object = boss.AddChild("fighting points");
    for (int i = 0; i < count; ++i) {
        // Spreads the points evenly from end to end: three points get the shares 0, 0.5 and 1,
        // which on an arc of 90 means -45, 0 and 45 degrees. A single point takes the middle,
        // which also avoids a division by zero.
        const float share = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        const float angle = Radians(-arc / 2 + arc * share);
        // The angle is measured from the boss's front, its local z, so sine gives the sideways
        // part and cosine the forward part.
        PutPoint(object, "fighting point " + std::to_string(i), {radius * std::sin(angle), 0, radius * std::cos(angle)},
                 boss);
    }
    BossCharactersPointsContainer& container = object.Add<BossCharactersPointsContainer>();
    // Filled only after the loop has added the points, because PutBoss reads the container's
    // Points() right afterwards.
    container.FillArray();
    return container;
}

/// The assemble points in a row across the boss's front, `distance` out.
BossAssemblePointsContainer& PutAssemblePoints(SceneObject& boss, const Data& assemble) {
    assemble.AllowOnly({"count", "distance", "spacing"});
    const int count = assemble["count"].Int();
    if (count < 1) assemble["count"].Fail("a boss needs an assemble point");
    const float distance = assemble["distance"].Float();
    const float spacing = assemble["spacing"].Float();
    SceneObject& object = boss.AddChild("assemble points");
    for (int i = 0; i < count; ++i) {
        // Centres the row on the boss's front: four points with a spacing of 2 stand at -3, -1, 1
        // and 3.
        const float across = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
        PutPoint(object, "assemble point " + std::to_string(i), {across, 0, distance}, boss);
    }
    BossAssemblePointsContainer& container = object.Add<BossAssemblePointsContainer>();
    container.FillArray();
    return container;
}

/// One boss facing the zone's centre: the creatures' body with its own model, sight and reach, the long health bar
/// with its name line, and its points.
BossElement PutBoss(SceneObject& parent, const Data& boss, const CreatureBody& body, Vec2 centre, int index) {
    boss.AllowOnly({"name", "model", "at", "sight", "reach", "fighting", "assemble"});
    const float sightRadius = boss["sight"].Float();
    const Vec2 at = boss["at"].Vector2();
    // The facing below is taken from the direction to the centre, which means nothing if the boss
    // stands on it.
    if (Distance(at, centre) < 1) boss["at"].Fail("a boss stands away from the zone's centre");
    SceneObject& object = parent.AddChild("boss " + std::to_string(index), OnGround(at));
    const Vec2 toCentre = centre - at;
    // With x as the first argument the angle runs from the z axis, as yaw does here: a boss at (0,
    // 10) with the centre at (0, 0) gets 180 degrees and looks back along z.
    object.SetLocalRotation(Yaw(Degrees(std::atan2(toCentre.x, toCentre.y))));

    // A copy, so that the model, sight and reach of one boss do not leak into the next; size,
    // speed, bar lift and eyes stay common to all.
    CreatureBody made = body;
    made.model = boss["model"].String();
    made.sight = sightRadius;
    made.reach = boss["reach"].Float();
    Enemy& enemy = BuildCreature(object, made);

    BossElement element;
    element.Name = Localization::Get(boss["name"].String());
    element.Boss = enemy;
    element.CharacterPoints = PutFightingPoints(object, boss["fighting"]);
    element.AssemblePoints = PutAssemblePoints(object, boss["assemble"]);
    // From a fighting point out of the boss's sight, a worker would stand by a boss that never fights back.
    for (const Ref<Point>& point : element.CharacterPoints->Points()) {
        // Measured between world positions, after the boss has been placed and turned. Only a
        // distance greater than the sight fails.
        const float out = Distance(point->Object().Position(), object.Position());
        if (out > sightRadius) boss["fighting"]["radius"].Fail("the fighting points lie out of the boss's sight");
    }
    return element;
}

// Reads the bosses' strength by level and guarantees ten rows in order, so the row of level n is
// at index n - 1.
std::vector<BossProperties> ReadStrength(const Data& rows) {
    std::vector<BossProperties> properties;
    for (const Data& row : rows.Items()) {
        row.AllowOnly({"lvl", "damage", "health"});
        BossProperties& entry = properties.emplace_back();
        entry.Lvl = row["lvl"].Int();
        entry.Damage = row["damage"].Int();
        entry.Health = row["health"].Int();
        if (entry.Health < 1) row["health"].Fail("a boss needs health");
        // The entry is already in the list, so the size is the level it must have. Levels 1, 2, 4
        // fail at the third row, where 3 is expected; a repeated or unsorted level fails the same
        // way.
        if (entry.Lvl != static_cast<int>(properties.size())) row["lvl"].Fail("one row for each level, from 1 up");
    }
    if (properties.size() != 10) rows.Fail("one row for each territory level, 1 to 10");
    return properties;
}

}  // namespace

// Reserves two circles for each boss, one round the boss and one round its assemble row. It only
// adds to the footprints, so call it before anything that reads keepClear.
void KeepBossGroundsClear(Footprints& footprints, Vec2 centre) {
    const Data& data = Content::Load("combat/bosses.yaml");
    for (const Data& boss : data.Items("bosses")) {
        const Vec2 at = boss["at"].Vector2();
        footprints.keepClear.push_back({at, data["clear"].Float()});
        // The assemble row stands across the boss's front, which faces the zone's centre.
        const Data& assemble = boss["assemble"];
        // Steps from the boss towards the centre by the row's distance: from (0, 10) to a centre
        // at (0, 0) with a distance of 4 gives (0, 6). This is the spot where PutAssemblePoints
        // puts the row once the boss is turned.
        const Vec2 row = at + (centre - at) / Length(centre - at) * assemble["distance"].Float();
        // Half the length between the end points: four points with a spacing of 2 give 3, and the
        // room makes the circle's radius 4.
        const float halfRow = assemble["spacing"].Float() * static_cast<float>(assemble["count"].Int() - 1) / 2;
        footprints.keepClear.push_back({row, halfRow + kAssembleRoom});
    }
}

BossesContainer& PutBosses(SceneObject& root, InstanceCollection& registry, Vec2 centre) {
    const Data& data = Content::Load("combat/bosses.yaml");
    // The list also names "clear", which is read only by KeepBossGroundsClear; without it here the
    // shared file would be refused.
    data.AllowOnly({"deactivateDelay", "body", "lift", "speed", "eyes", "clear", "bosses", "strength"});
    const Data& bodyData = data["body"];
    bodyData.AllowOnly({"radius", "height"});
    CreatureBody body;
    body.radius = bodyData["radius"].Float();
    body.height = bodyData["height"].Float();
    body.barLift = data["lift"].Float();
    body.speed = data["speed"].Float();
    body.boss = true;
    const Data& eyes = data["eyes"];
    eyes.AllowOnly({"glow", "strength"});
    body.eyeGlow = eyes["glow"].Float();
    body.eyeStrength = eyes["strength"].Float();

    SceneObject& object = root.AddChild("bosses");
    BossesContainer& bosses = object.Add<BossesContainer>();
    bosses._deactivateBossDelay = data["deactivateDelay"].Float();
    int index = 0;
    for (const Data& boss : data.Items("bosses")) {
        bosses._bosses.push_back(PutBoss(object, boss, body, centre, index++));
    }
    if (bosses._bosses.empty()) data["bosses"].Fail("a map with boss fights needs a boss");
    bosses._properties = ReadStrength(data["strength"]);

    // The enemy container is required and its absence stops the start, while the scheduler is
    // optional, as a map may have none at this point.
    EnemyContainer* enemies = registry._enemyContainer.Get();
    if (!enemies) throw StartError("the bosses are put after the enemy container");
    enemies->_bossesContainer = bosses;
    if (GameEventsByTimerModel* scheduler = registry._gameEvents.Get()) scheduler->_bossesContainer = bosses;
    return bosses;
}

GameEventsByTimerModel& PutTimedEvents(SceneObject& root, const Hud& hud, InstanceCollection& registry) {
    SceneObject& object = root.AddChild("timed events");
    EventsAccessable& chooser = object.Add<EventsAccessable>();
    GameEventsByTimerModel& scheduler = object.Add<GameEventsByTimerModel>();
    scheduler._eventsAccessable = chooser;
    // These entries are copied now, so the registry must hold them before this call; what is
    // registered later does not reach the scheduler.
    scheduler._canvasUIScreens = registry._canvasUIScreens;
    scheduler._savingCharactersContainer = registry._savingCharactersContainer;

    SceneObject& pill =
        Element(*hud.canvas, "event countdown", {0.5f, 1}, {0, -kCountdownTop - kCountdownSize.y / 2}, kCountdownSize);
    pill.Add<Panel>(PanelStyle::Flat(kPillColor, kCountdownSize.y / 2));
    Text& text = Label(Filled(pill, "text", 6), "", 19);
    pill.SetActive(false);
    // The view sits on the canvas and not on the pill, which starts hidden, so hiding the pill
    // does not switch off the component that drives it.
    GameEventsByTimerView& view = hud.canvas->Add<GameEventsByTimerView>();
    view._timer = text;
    view._timerModel = scheduler;

    // Registered last, when the scheduler has its chooser and its view; PutBosses and PutBoosts
    // find it through this entry.
    registry._gameEvents = scheduler;
    return scheduler;
}
