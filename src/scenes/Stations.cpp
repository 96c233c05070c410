/*
 * Sets up the pier, the copter station and the pyramid on the building sites of their crafts. For
 * each one the craft named in the data is looked up twice, for its site and for its repeat hours,
 * which become a cool-down in the shared timer keeper. A common template then adds the tap box and
 * the bubbles and links station and timer to each other, after which a function for each kind adds
 * what is special to it. Stations hang from their sites, while the ship and the copter hang from a
 * separate object. The crafts must already know their sites when this runs.
 */
#include "scenes/Stations.h"

#include <string>
#include <vector>

#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "events/Chest.h"
#include "events/CopterStationModel.h"
#include "events/GenerateTableDrop.h"
#include "events/LoadPaidDrop.h"
#include "events/PierStation.h"
#include "events/Pyramid.h"
#include "events/Transport.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/animation/Animator.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ModelRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/Chests.h"
#include "scenes/Interface.h"
#include "scenes/ShopWindow.h"
#include "services/GlobalTimer.h"
#include "services/TimerShopItem.h"

namespace {

// A bubble stands on the canvas's lower edge, which leaves 16 units free above it and 5 on either
// side.
constexpr Vec2 kBubble{230, 64};
constexpr Vec2 kCanvas{240, 80};
// How much the mist outside the lit zones covers a transport: as little as the pier's.
constexpr float kTransportMist = 0.3f;

// Map points are flat: their second number is the world's z, so {3, 7} at height 2 becomes {3, 2,
// 7}.
Vec3 OnGround(Vec2 at, float height = 0) { return {at.x, height, at.y}; }

// Skips an entry that has the name but no building. The failure is raised on `where`, so that it
// points at the data that named the craft.
BuildingBase& SiteOf(const CraftManager& crafts, const std::string& name, const Data& where) {
    for (const CraftType& craft : crafts.CraftType()) {
        if (craft.Name == name && craft.Building) return *craft.Building;
    }
    where.Fail("no craft called " + name + " has a site");
}

/// The cool-down of a station: its craft's repeat hours.
int CooldownMinutes(const CraftManager& crafts, const std::string& name, const Data& where) {
    // The first craft with the name decides, whether or not it has a building. Hours of "8" give
    // 480 minutes.
    for (const CraftType& craft : crafts.CraftType()) {
        if (craft.Name != name) continue;
        try {
            const int hours = std::stoi(craft.UniqueRepeatEffectTime);
            // Hours below 1 fall through, and text that is no number makes std::stoi throw; both
            // end at the Fail below. That call stands outside the try, so its own error is not
            // swallowed here.
            if (hours >= 1) return hours * 60;
        } catch (const std::exception&) {
        }
        where.Fail("the craft " + name + " needs whole repeat hours for its cool-down");
    }
    where.Fail("no craft called " + name);
}

/// The object that takes the station's taps, with its box; off until the station is ready.
SceneObject& TapObject(BuildingBase& site, const Data& tap, const std::string& target) {
    tap.AllowOnly({"size", "centre"});
    // The child is added without an offset, so the box's centre from the data is measured from the
    // site itself.
    SceneObject& object = site.Object().AddChild("station");
    const Vec3 size = tap["size"].Vector3();
    BoxCollider& box = object.Add<BoxCollider>(size, tap["centre"].Vector3());
    box.SetLayer(Layers::Index("clickable"));
    box.SetEnabled(false);
    object.Add<TapTarget>(target);
    return object;
}

// Holds references only; the bubbles belong to the scene, so this may be dropped once the station
// is wired.
struct Bubbles {
    PopUp& tap;
    PopUp& timer;
    SceneObject& canvas;
};

/// The bubbles over a station, on a world canvas `lift` metres over the site; none of them is a tutorial step.
Bubbles PutBubbles(SceneObject& station, float lift) {
    SceneObject& canvas = station.AddChild("bubbles");
    // The pivot is the middle of the lower edge, so the canvas extends upwards from the `lift`
    // point.
    canvas.Add<UiRect>(Vec2{0.5f}, Vec2{0}, kCanvas, Vec2{0.5f, 0});
    canvas.Add<Canvas>(0, true)._lift = Vec3{0, lift, 0};
    // Both bubbles take the same place, with their centres at 32, half their height, so they would
    // cover each other if shown together.
    PopUp& tap = BuildPopUp(canvas, "tap hint", {0.5f, 0}, {0, kBubble.y / 2}, kBubble, false);
    PopUp& timer = BuildPopUp(canvas, "timer hint", {0.5f, 0}, {0, kBubble.y / 2}, kBubble, false);
    return {tap, timer, canvas};
}

// Links the station, its bubbles and its timer. It fits any component that has the fields set
// below; the station and the timer each refer to the other, so both must stay in the scene
// together.
template <class Station>
Station& PutStation(BuildingBase& site, const Data& data, const std::string& target, TimerShopItem& timer) {
    SceneObject& object = TapObject(site, data["tap"], target);
    Station& station = object.Add<Station>();
    station._collider = object.Get<BoxCollider>();
    station._build = site;
    const Bubbles bubbles = PutBubbles(object, data["bubble"].Float());
    station._tapHint = bubbles.tap;
    station._timerHint = bubbles.timer;
    station._timerShop = timer;
    // The countdown is the timer bubble's text, shown while the station rests.
    timer._isBuilding = true;
    timer._btnShop = station;
    timer._timerText = bubbles.timer._text;
    timer._timerParent = bubbles.timer.Object();
    return station;
}

/// A transport standing hidden at the start of its route, `yaw` degrees from +z.
template <class Kind>
Kind& PutTransport(SceneObject& root, const Data& data, const std::string& name) {
    data.AllowOnly({"at", "height", "yaw"});
    // `name` serves as the object's name, the model and the animator's key, so changing it asks
    // for different content too.
    SceneObject& object = root.AddChild(name, OnGround(data["at"].Vector2(), data["height"].Float()));
    object.SetRotation(Yaw(data["yaw"].Float()));
    object.Add<ModelRenderer>(name)._mist = kTransportMist;
    object.Add<Animator>(name);
    object.SetActive(false);
    return object.Add<Kind>();
}

/// A station on the site of its craft, resting its craft's repeat hours on the cool-down `timerId`.
template <class Station>
Station& PutStationOf(const Data& data, const CraftManager& crafts, GlobalTimer& timers, std::string_view timerId,
                      const std::string& target) {
    const std::string craft = data["craft"].String();
    // The site is looked up before the hours are read and the timer is added last, so a craft that
    // lacks either fails without leaving a cool-down in the keeper.
    BuildingBase& site = SiteOf(crafts, craft, data["craft"]);
    TimerShopItem& timer = AddTimer(timers, timerId, CooldownMinutes(crafts, craft, data["craft"]));
    return PutStation<Station>(site, data, target, timer);
}

PierStation& PutPier(SceneObject& root, const Data& data, const CraftManager& crafts, GlobalTimer& timers,
                     const ChestTables& chests) {
    data.AllowOnly({"craft", "tap", "bubble", "fall", "chestLanding", "ship"});
    PierStation& pier = PutStationOf<PierStation>(data, crafts, timers, GlobalTimer::kPier, "world/pier");
    pier._timeForGrounding = data["fall"].Float();
    pier._ship = PutTransport<ShipTransport>(root, data["ship"], "ship");
    // This one object is both the landing point and the parent of the three chests, so moving it
    // moves them along.
    SceneObject& landing = root.AddChild("pier chest landing", OnGround(data["chestLanding"].Vector2()));
    pier._landPosNormalDrop = landing;
    // The pier's own chests, free ones: they open without keys and go once opened.
    pier._wood = &BuildChest(landing, ChestType::Wood, true, "world/pier_chest_wood", chests);
    pier._silver = &BuildChest(landing, ChestType::Silver, true, "world/pier_chest_silver", chests);
    pier._gold = &BuildChest(landing, ChestType::Gold, true, "world/pier_chest_gold", chests);
    return pier;
}

CopterStationModel& PutCopter(SceneObject& root, const Data& data, const CraftManager& crafts, GlobalTimer& timers,
                              InstanceCollection& registry) {
    data.AllowOnly({"craft", "tap", "bubble", "fall", "copter", "table"});
    CopterStationModel& copter =
        PutStationOf<CopterStationModel>(data, crafts, timers, GlobalTimer::kCopter, "world/copter");
    copter._timeForGrounding = data["fall"].Float();
    copter._copter = PutTransport<Copter>(root, data["copter"], "copter");
    // The table sits on the station's object, not on the copter's, which starts switched off.
    copter._dropList = ReadCrateTable(copter.Object(), data["table"]);
    // The crate and its landing point are borrowed from the supply drops, so their loader must be
    // in the registry before this runs. Without it both fields keep their defaults.
    if (LoadPaidDrop* drops = registry.LoaderAirDrop().Get()) {
        copter._airDropNormal = drops->_modelCopter;
        copter._landPosNormalDrop = drops->_landPos_Copter;
    }
    return copter;
}

Pyramid& PutPyramid(const Data& data, const CraftManager& crafts, GlobalTimer& timers) {
    data.AllowOnly({"craft", "tap", "bubble", "seconds", "exit"});
    Pyramid& pyramid = PutStationOf<Pyramid>(data, crafts, timers, GlobalTimer::kPyramid, "world/pyramid");
    pyramid._defaultDuration = data["seconds"].Float();
    // A length of exactly 1 second passes; 0.5 fails on its own entry in the data.
    if (pyramid._defaultDuration < 1) data["seconds"].Fail("a summoning lasts at least a second");
    // The tap bubble's parent is the world canvas from PutBubbles, so this third bubble gets the
    // same lift and place as the other two.
    SceneObject& canvas = *pyramid._tapHint->Object().Parent();
    pyramid._workingHint = BuildPopUp(canvas, "working hint", {0.5f, 0}, {0, kBubble.y / 2}, kBubble, false);
    // The natives run out from here, a point among the sites.
    SceneObject& sites = *pyramid._build->Object().Parent();
    // The exit hangs from the parent of the site, not from the site, so its point is read in the
    // same space as the sites' own places. The pyramid's site must therefore have a parent.
    pyramid._exitPoint = &sites.AddChild("native exit", OnGround(data["exit"].Vector2()));
    return pyramid;
}

}  // namespace

Stations PutStations(SceneObject& root, const Data& stations, const CraftManager& crafts, GlobalTimer& timers,
                     const ChestTables& chests, InstanceCollection& registry) {
    stations.AllowOnly({"pier", "copter", "pyramid"});
    SceneObject& transports = root.AddChild("transports");
    // A braced list is evaluated from left to right, so the pier, the copter and the pyramid are
    // built, and their cool-downs added, in this order.
    return {PutPier(transports, stations["pier"], crafts, timers, chests),
            PutCopter(transports, stations["copter"], crafts, timers, registry),
            PutPyramid(stations["pyramid"], crafts, timers)};
}
