#include "scenes/Rescues.h"

#include <cmath>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "combat/Enemy.h"
#include "events/GameEventsByTimerModel.h"
#include "events/SavingCharacterHandler.h"
#include "events/SavingCharactersContainer.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Content.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/ModelRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/Colonists.h"
#include "scenes/Enemies.h"
#include "scenes/Gathering.h"

namespace {

// Metres in a prison's frame, which faces the camp: the opening of the pen, where the rescuers stand, lies this far
// in front of its middle, and its three run points this far apart across it.
constexpr float kRunPointsAhead = 2.2f;
constexpr float kRunPointsApart = 1.3f;
// The captive paces between points this far from the pen's middle.
constexpr float kPacing = 0.9f;
// The ground round a pen that the scenery leaves clear.
constexpr float kPenClear = 3.4f;
// A guard stands at least this much beyond the main zone at its full size: the zone burns what is inside its ring.
constexpr float kBeyondZone = 1.5f;
// A guard stands this far at least outside its prison's enemy-free ground, so that its mesh reaches it.
constexpr float kGuardOffFreeGround = 1;
// The pen shows through the mist, so that the player sees where the captive waits.
constexpr float kPenMist = 0.45f;
// How far a point may lie from the fight mesh.
constexpr float kMeshReach = 0.5f;

Vec3 OnGround(Vec2 at) { return {at.x, 0, at.y}; }

/// The way from a prison toward the camp's centre, on the ground.
Vec2 TowardCamp(Vec2 at) { return -at / Length(at); }

std::vector<Vec2> RunPoints(Vec2 at) {
    const Vec2 ahead = TowardCamp(at);
    const Vec2 across{-ahead.y, ahead.x};
    const Vec2 gate = at + ahead * kRunPointsAhead;
    return {gate, gate + across * kRunPointsApart, gate - across * kRunPointsApart};
}

std::vector<Vec2> PacingPoints(Vec2 at) {
    const Vec2 ahead = TowardCamp(at);
    const Vec2 across{-ahead.y, ahead.x};
    return {at + across * kPacing, at - ahead * kPacing, at - across * kPacing};
}

float FullZone(const Data& zone, const Data& territory) {
    float radius = zone["startDistance"].Float();
    for (const Data& level : territory.Items("levels")) radius += level["grow"].Float();
    return radius;
}

void RequireOnMesh(Vec2 at, const Data& where) {
    const NavMesh* fight = Navigation::MeshFor(Navigation::GraphMask("work"));
    if (fight && !fight->Nearest(OnGround(at), kMeshReach)) where.Fail("this point lies off the island's ground");
}

/// A rescuer that cannot reach its run point would stop short of it, and the rescue would count that as its arrival.
void RequireReachable(Vec2 from, Vec2 to, const Data& where) {
    const NavMesh* fight = Navigation::MeshFor(Navigation::GraphMask("work"));
    if (!fight) return;
    const std::vector<Vec3> path = fight->FindPath(OnGround(from), OnGround(to));
    if (path.empty() || Distance(path.back(), OnGround(to)) > kMeshReach)
        where.Fail("the band cannot reach this prison's opening from " + std::to_string(from.x) + ", " +
                   std::to_string(from.y) + ": it ends at " +
                   (path.empty() ? std::string("nothing")
                                 : std::to_string(path.back().x) + ", " + std::to_string(path.back().z)));
}

std::vector<Ref<SceneObject>> PutPoints(SceneObject& parent, const std::string& name, const std::vector<Vec2>& at) {
    std::vector<Ref<SceneObject>> points;
    for (std::size_t i = 0; i < at.size(); ++i) {
        SceneObject& point = parent.AddChild(name + " " + std::to_string(i));
        point.SetPosition(OnGround(at[i]));
        points.emplace_back(&point);
    }
    return points;
}

SavingCharacterHandler& PutPrison(SceneObject& parent, const Data& prison, int slot, float guardsBeyond,
                                  const std::vector<Vec2>& gatherings) {
    prison.AllowOnly({"person", "at", "guards", "enemyFree"});
    const Vec2 at = prison["at"].Vector2();
    RequireOnMesh(at, prison["at"]);
    SceneObject& object = parent.AddChild("prison " + std::to_string(slot), OnGround(at));
    const Vec2 ahead = TowardCamp(at);
    object.SetLocalRotation(Yaw(Degrees(std::atan2(ahead.x, ahead.y))));
    object.AddChild("pen").Add<ModelRenderer>("prison", ModelRenderer::Recolour{}, true)._mist = kPenMist;

    SavingCharacterHandler& handler = object.Add<SavingCharacterHandler>();
    Character& captive = PutPerson(object, prison["person"].Int());
    captive.Object().SetPosition(OnGround(at));
    handler._character = captive;
    handler._idlePoints = PutPoints(object, "pacing point", PacingPoints(at));
    const std::vector<Vec2> runs = RunPoints(at);
    for (Vec2 run : runs) {
        RequireOnMesh(run, prison["at"]);
        for (Vec2 gathering : gatherings) RequireReachable(gathering, run, prison["at"]);
    }
    handler._runPoints = PutPoints(object, "run point", runs);

    if (prison["guards"].Items().empty()) prison["guards"].Fail("a prison has its guards");
    for (const Data& guard : prison.Items("guards")) {
        guard.AllowOnly({"kind", "at"});
        const Vec2 stand = guard["at"].Vector2();
        if (Length(stand) < guardsBeyond) guard["at"].Fail("a guard stands outside every zone at its full size");
        RequireOnMesh(stand, guard["at"]);
        PutCreature(object, guard["kind"], OnGround(stand));
    }
    if (const Data* free = prison.Find("enemyFree")) {
        SceneObject& area = object.AddChild("enemy-free ground");
        area.SetPosition(OnGround(runs.front()));
        area.SetLocalScale(free->Float());
        handler._enemyNotWalkableZone = area;
    }
    return handler;
}

}  // namespace

void KeepPrisonsClear(const Data& rescues, Footprints& footprints) {
    for (const Data& prison : rescues.Items("prisons")) {
        const Vec2 at = prison["at"].Vector2();
        footprints.keepClear.push_back({at, kPenClear});
        if (const Data* free = prison.Find("enemyFree")) {
            const float radius = free->Float();
            const Vec2 gate = RunPoints(at).front();
            for (const Data& guard : prison.Items("guards")) {
                if (Distance(guard["at"].Vector2(), gate) < radius + kGuardOffFreeGround)
                    guard["at"].Fail("a guard stands on its prison's enemy-free ground");
            }
            footprints.enemyFree.push_back({gate, radius});
        }
    }
}

SavingCharactersContainer& PutRescues(SceneObject& root, const Data& rescues, const Data& zone, const Data& territory,
                                      const Data& gatherings, InstanceCollection& registry) {
    rescues.AllowOnly({"phrases", "prisons"});
    const Data& phrases = rescues["phrases"];
    phrases.AllowOnly({"idle", "waving"});
    SceneObject& object = root.AddChild("rescues");
    object.SetActive(false);
    SavingCharactersContainer& container = object.Add<SavingCharactersContainer>();
    container._idleRandomPhrases = phrases["idle"].Int();
    container._wavingRandomPhrases = phrases["waving"].Int();
    const float guardsBeyond = FullZone(zone, territory) + kBeyondZone;
    std::vector<Vec2> from;
    for (const Data& point : gatherings.Items()) from.push_back(point.Vector2());
    int slot = 0;
    for (const Data& prison : rescues.Items("prisons")) {
        container._characterHandlers.emplace_back(&PutPrison(object, prison, slot++, guardsBeyond, from));
    }
    if (slot != EventsAccessable::kRescueSlots) rescues["prisons"].Fail("exactly three prisons, one for each slot");
    if (!container._characterHandlers.front()->NotWalkableZone())
        rescues["prisons"].Fail("the first prison keeps its enemy-free ground");
    registry._savingCharactersContainer = container;
    if (GameEventsByTimerModel* scheduler = registry._gameEvents.Get())
        scheduler->_savingCharactersContainer = container;
    object.SetActive(true);
    return container;
}
