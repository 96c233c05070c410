/*
 * Turns the map's gathering data into the idle place, the four main storages and the resource
 * nodes, and fills the character stats and the navigation meshes. Ring helpers work out where
 * workers stand, PutStandRing makes those places into objects, and the Put functions attach them
 * to storages, nodes and the idle place. Along the way they collect obstacles and clear circles in
 * the shared Footprints. PutNavigation reads these, so it comes after everything that adds to
 * them. Bad data stops at a Fail that names the entry at fault.
 */
#include "scenes/Gathering.h"

#include <cmath>
#include <string>

#include "characters/AroundPlacer.h"
#include "characters/CharacterStats.h"
#include "characters/IdlePlace.h"
#include "combat/StorageRaidCount.h"
#include "economy/BuildingBase.h"
#include "economy/CollectableList.h"
#include "economy/CollectableResource.h"
#include "economy/ResourcePresenter.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "economy/StorageDisplayQuantity.h"
#include "economy/TimerRestoreResource.h"
#include "platform/core/Content.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/render/ModelRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"

namespace {

// The upgrade window sells this many levels of each gathering speed; a stroke must still take time after the last.
constexpr int kGatheringLevelsSold = 21;
// A captive's guards must be able to beat a worker down before the rescue runs out.
constexpr int kMostStartingHealth = 20;
// Metres beyond a stand ring that the scattered scenery keeps clear.
constexpr float kClearBeyondStands = 0.9f;
// The foreman stands this much beyond a ring, this many degrees aside from the way to the camp.
constexpr float kForemanBeyond = 1.1f;
constexpr float kForemanAside = 55;
// Radius of the collider by which a node notices the light reaching it, in metres.
constexpr float kNodeContactRadius = 0.5f;
// The raid counter over a storage, in interface units: a pill of the counters' size with the icon at its left.
constexpr Vec2 kRaidCounterSize{96, 36};
constexpr float kRaidIconSize = 30;
constexpr float kRaidCountSize = 19;

Vec3 OnGround(Vec2 at) { return {at.x, 0, at.y}; }
// Drops the height: a ground vector's y is the world's z.
Vec2 Ground(Vec3 at) { return {at.x, at.z}; }
// Degrees run from +z toward +x: 0 gives (0, 1) and 90 gives (1, 0). TowardCamp takes its
// arctangent with x first to match, so its result can be passed straight in here.
Vec2 Heading(float degrees) { return {std::sin(Radians(degrees)), std::cos(Radians(degrees))}; }

/// The heading, in degrees, from `from` toward the camp's centre; straight at it when `from` is the centre.
float TowardCamp(Vec2 from, Vec2 centre) {
    const Vec2 way = centre - from;
    // Under a centimetre the direction means nothing, so the heading falls back to 0, which is +z.
    return Length(way) < 0.01f ? 0 : Degrees(std::atan2(way.x, way.y));
}

// For a node or the idle place the radius is measured from the centre; for a storage it is the gap
// beyond the edge of its box.
struct Ring {
    float radius = 1;
    int count = 1;
    float arc = 360;
};

Ring ReadRing(const Data& ring, float scale) {
    ring.AllowOnly({"radius", "count", "arc"});
    // The scale of a node's look widens its ring too, so that workers stand clear of a bigger
    // model. The arc is an angle and stays as given; left out, it is a full circle.
    Ring read{ring["radius"].Float() * scale, ring["count"].Int(), ring.Float("arc", 360)};
    if (read.count < 1) ring["count"].Fail("a stand ring needs at least one place");
    // Written as a negation so that a NaN is refused as well.
    if (!(read.radius > 0)) ring["radius"].Fail("a stand ring's radius must be above 0");
    return read;
}

/// The stand places of a ring round `at`, spread over its arc about the way to the camp.
std::vector<Vec2> RingPlaces(Vec2 at, const Ring& ring, Vec2 centre) {
    const float facing = TowardCamp(at, centre);
    std::vector<Vec2> places;
    const bool whole = ring.arc >= 360;
    // A full circle is divided by the count, as its end meets its start: 4 places over 360 degrees
    // are 90 apart. An open arc is divided by one less, so that both ends are taken: 3 places over
    // 120 degrees are 60 apart. A single place needs no step, which also avoids a division by
    // zero.
    const float step = ring.count == 1 ? 0 : ring.arc / static_cast<float>(whole ? ring.count : ring.count - 1);
    // An open arc starts half its width to one side, so that its middle faces the camp: 120
    // degrees with 3 places gives -60, 0 and 60 from that heading. A full circle or a single place
    // starts on the heading itself.
    const float first = whole || ring.count == 1 ? facing : facing - ring.arc / 2;
    for (int i = 0; i < ring.count; ++i) {
        places.push_back(at + Heading(first + step * static_cast<float>(i)) * ring.radius);
    }
    return places;
}

/// The stand places round a storage's boxed footprint: each `ring.radius` metres beyond the box's edge on its way out
/// from the centre, spread over the ring's arc about the way to the camp.
std::vector<Vec2> BoxRingPlaces(Vec2 at, Vec2 size, float yaw, const Ring& ring, Vec2 centre) {
    // A ring of radius 1, so that `way` below is a unit vector and the factors applied to it are
    // metres.
    std::vector<Vec2> places = RingPlaces(at, Ring{1, ring.count, ring.arc}, centre);
    // The box's own axes after its turn: `across` runs along size.x and `deep` along size.y.
    const Vec2 across{std::cos(Radians(yaw)), -std::sin(Radians(yaw))};
    const Vec2 deep = Heading(yaw);
    for (Vec2& place : places) {
        const Vec2 way = place - at;
        const float x = std::abs(way.x * across.x + way.y * across.y);
        const float z = std::abs(way.x * deep.x + way.y * deep.y);
        // The way out leaves the box through whichever side it meets first. For a box of 4 by 2
        // with no yaw, a way at 45 degrees meets the x side after 2.83 metres and the z side after
        // 1.41, so 1.41 counts. A way parallel to a side never meets it, and the huge value keeps
        // that side out of the minimum.
        const float toEdge = std::min(x > 0 ? size.x / 2 / x : 1e6f, z > 0 ? size.y / 2 / z : 1e6f);
        // The gap is added along the way out: with 1.41 to the edge and a radius of 0.5, the place
        // is 1.91 metres from the centre. On a slanting way the straight distance to the wall is
        // therefore less than the radius.
        place = at + way * (toEdge + ring.radius);
    }
    return places;
}

/// The stand positions, the centre the workers face and the foreman's spot, round `object`, whose own position is the
/// centre.
AroundPlacer& PutStandRing(SceneObject& object, const std::vector<Vec2>& places, Vec2 centre) {
    // The object must already be at its final position, since distances and the foreman's heading
    // are measured from it.
    AroundPlacer& placer = object.Add<AroundPlacer>();
    placer.SetCentre(&object);
    SceneObject& stands = object.AddChild("stands");
    float farthest = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        SceneObject& stand = stands.AddChild("stand " + std::to_string(i));
        // The places are in map coordinates, so the world position is set, not the local one.
        stand.SetPosition(OnGround(places[i]));
        placer.AddPosition(stand);
        // The places may lie at uneven distances, round a box or when a node lists its own, so the
        // foreman's distance goes by the farthest.
        farthest = std::max(farthest, Distance(places[i], Ground(object.Position())));
    }
    const Vec2 at = Ground(object.Position());
    SceneObject& foreman = stands.AddChild("foreman spot");
    // With the farthest place at 1.5 metres the foreman stands at 2.6, turned 55 degrees from the
    // way to the camp so that he does not block it.
    foreman.SetPosition(OnGround(at + Heading(TowardCamp(at, centre) + kForemanAside) * (farthest + kForemanBeyond)));
    Point& point = foreman.Add<Point>();
    point._lookAtPoint = &object;
    // Handed over apart from the stand positions, so that no worker is given the foreman's spot.
    placer.SetForemanPosition(&point);
    return placer;
}

// Adds one circle that takes in all the places: a farthest place at 1.5 metres gives a radius of
// 2.4. It holds off scenery but is no obstacle, since the navigation does not read `keepClear`.
void KeepClear(Footprints& footprints, Vec2 at, const std::vector<Vec2>& places) {
    float reach = 0;
    for (Vec2 place : places) reach = std::max(reach, Distance(place, at));
    footprints.keepClear.push_back({at, reach + kClearBeyondStands});
}

ResourceType ReadType(const Data& type) {
    // The index of the matched word becomes the enum value, so the words must stay in the order of
    // ResourceType.
    return static_cast<ResourceType>(type.OneOf({"Tree", "Stone", "Food", "Iron"}));
}

SceneObject& PutModel(SceneObject& parent, const std::string& name, const std::string& model) {
    SceneObject& object = parent.AddChild(name);
    object.Add<ModelRenderer>(model);
    return object;
}

/// The stock models of a storage, one list a storage level: each layer a grid of models, centred on the floor.
void PutStock(SceneObject& building, const Data& stock, StorageDisplayQuantity& display) {
    stock.AllowOnly({"model", "models", "layers"});
    // A list under `models` wins over a single `model`.
    const std::vector<std::string> models =
        stock.Has("models") ? stock["models"].Strings() : std::vector<std::string>{stock["model"].String()};
    std::vector<Ref<SceneObject>>* lists[] = {&display._listModels1lvl, &display._listModels2lvl,
                                              &display._listModels3lvl};
    const auto& layers = stock.Items("layers");
    if (layers.size() != 3) stock["layers"].Fail("a storage has one layer of stock for each of its three levels");
    // Under the building rather than the storage object, so that the stock turns with the
    // building's yaw.
    SceneObject& holder = building.AddChild("stock");
    // Counts on across the layers, so the models keep rotating: with 3 models and 4 pieces in the
    // first layer, the second layer begins with the second model.
    std::size_t made = 0;
    for (std::size_t level = 0; level < layers.size(); ++level) {
        const Data& layer = layers[level];
        layer.AllowOnly({"grid", "step", "height"});
        const std::vector<int> grid = layer["grid"].Ints();
        if (grid.size() != 2 || grid[0] < 1 || grid[1] < 1) layer["grid"].Fail("a grid is [across, deep], at least 1");
        const Vec2 step = layer["step"].Vector2();
        const float height = layer["height"].Float();
        for (int deep = 0; deep < grid[1]; ++deep) {
            for (int across = 0; across < grid[0]; ++across) {
                // Centres the grid on the holder: 3 across at a step of 0.5 lie at -0.5, 0 and
                // 0.5. The step's y is the spacing in depth.
                const Vec3 at{(static_cast<float>(across) - static_cast<float>(grid[0] - 1) / 2) * step.x, height,
                              (static_cast<float>(deep) - static_cast<float>(grid[1] - 1) / 2) * step.y};
                SceneObject& model = PutModel(holder, "stock " + std::to_string(made), models[made % models.size()]);
                model.SetLocalPosition(at);
                // Alternate layers of bars lie crosswise, as they are stacked.
                if (level % 2 == 1 && grid[0] == grid[1]) model.SetLocalRotation(Yaw(90));
                model.SetActive(false);
                // The order here is the order of the grid, row by row from the lowest z.
                lists[level]->emplace_back(&model);
                ++made;
            }
        }
    }
}

/// The counter of what a raid may still carry off, `lift` metres over the storage, hidden until a raid starts there.
StorageRaidCount& PutRaidCounter(SceneObject& storage, const std::string& icon, float lift) {
    SceneObject& object = storage.AddHiddenChild("raid counter");
    object.Add<UiRect>(Vec2{0.5f}, Vec2{0}, kRaidCounterSize, Vec2{0.5f, 0});
    object.Add<Canvas>(0, true)._lift = Vec3{0, lift, 0};
    // The dark pill of the counters, ringed in the red of danger. Touches pass through it to the world.
    PanelStyle pill = PanelStyle::Pill();
    pill.outline = 2.5f;
    pill.outlineColor = Skins::kRed.lip;
    pill.shadowColor = Skins::kInk.WithAlpha(0.3f);
    pill.shadowOffset = {0, -3};
    pill.shadowSoftness = 4;
    Filled(object, "pill").Add<Panel>(pill)._catchesTouches = false;
    StorageRaidCount& counter = object.Add<StorageRaidCount>();
    // The icon's middle: 4 units of margin and half of 30 make 19.
    const float iconAt = 4 + kRaidIconSize / 2;
    Image& image = Element(object, "icon", {0, 0.5f}, {iconAt, 0}, Vec2{kRaidIconSize}).Add<Image>(icon, 1.5f);
    image._catchesTouches = false;
    counter._resourceIcon = &image;
    // Text starts 2 units after the icon's right edge, at 36.
    const float textFrom = iconAt + kRaidIconSize / 2 + 2;
    // The number fills what is left of the pill up to a margin of 10: from 36 to 86, so its middle
    // is at 61 and its width is 50. It follows the pill and icon sizes if they change.
    Text& count = Label(Element(object, "budget", {0, 0.5f}, {(textFrom + kRaidCounterSize.x - 10) / 2, 0},
                                {kRaidCounterSize.x - 10 - textFrom, 26}),
                        "", kRaidCountSize);
    counter._countText = &count;
    counter._subtractColor = Skins::kRed.bottom;
    return counter;
}

// Builds the storage as two objects: an outer one, unturned, with the storage, presenter, stands
// and raid counter, and a child with the model, building and stock, turned by `yaw`. Returns the
// storage for PutGathering to sort by type.
ResourceStorage& PutStorage(SceneObject& parent, const Data& data, Vec2 centre, Footprints& footprints) {
    data.AllowOnly({"type", "craft", "model", "icon", "at", "yaw", "footprint", "stand", "stock", "raidCounter"});
    const ResourceType type = ReadType(data["type"]);
    const Vec2 at = data["at"].Vector2();
    const float yaw = data.Float("yaw", 0);
    SceneObject& object = parent.AddChild(std::string(ResourceTypeName(type)) + " storage", OnGround(at));
    // The presenter first, so that it hears the storage's first change when both are enabled.
    ResourcePresenter& presenter = object.Add<ResourcePresenter>();
    ResourceStorage& storage = object.Add<ResourceStorage>();
    storage._type = type;
    storage._icon = data["icon"].String();
    // The craft's name doubles as the key of the saved stock, so renaming a craft in the data
    // changes the key too.
    storage._idForSave = data["craft"].String();
    presenter._storage = &storage;

    SceneObject& building = object.AddChild("building");
    building.SetLocalRotation(Yaw(yaw));
    building.Add<ModelRenderer>(data["model"].String(), ModelRenderer::Recolour{}, true);
    BuildingBase& site = building.Add<BuildingBase>();
    const Vec2 footprint = data["footprint"].Vector2();
    // The stands take the yaw here, because the object they hang from is not turned.
    const std::vector<Vec2> places = BoxRingPlaces(at, footprint, yaw, ReadRing(data["stand"], 1), centre);
    site._placer = &PutStandRing(object, places, centre);
    storage._building = &site;

    StorageDisplayQuantity& display = object.Add<StorageDisplayQuantity>();
    display._resourceStorage = &storage;
    PutStock(building, data["stock"], display);
    const float lift = data["raidCounter"].Float();
    if (!(lift > 0)) data["raidCounter"].Fail("the raid counter hangs above the storage: give its height in metres");
    storage._raidCountUI = &PutRaidCounter(object, storage._icon, lift);

    // The box blocks walking on both navigation meshes, while the circle added next keeps scenery
    // off the stands around it.
    footprints.boxes.push_back({at, footprint, yaw});
    KeepClear(footprints, at, places);
    return storage;
}

// How a node appears: its models from full to empty, the radius that blocks walking (0 for none)
// and the ring for its stands.
struct Look {
    std::vector<std::string> steps;
    float obstacle = 0;
    // Points into the gathering data, so a Look must not outlive it. Null means that a node with
    // this look has to list its own stands.
    const Data* stand = nullptr;
};

Look ReadLook(const Data& look) {
    look.AllowOnly({"steps", "obstacle", "stand"});
    Look read{look["steps"].Strings(), look.Float("obstacle", 0), look.Find("stand")};
    if (read.steps.size() < 2) look["steps"].Fail("a look needs a full and an empty step at least");
    return read;
}

struct Kind {
    ResourceType type = ResourceType::Tree;
    // -1 stands for no food kind.
    int food = -1;  // the food kind, for food
    bool start = false;
    int quantity = 1;
    float regrow = 0;  // seconds; 0 never
};

Kind ReadKind(const Data& kind) {
    kind.AllowOnly({"type", "food", "start", "quantity", "regrow"});
    Kind read;
    read.type = ReadType(kind["type"]);
    if (const Data* food = kind.Find("food")) read.food = food->OneOf({"Apple", "Fish", "Farm"});
    // Compares two yes-or-no answers, so it catches food without a kind as well as a kind given to
    // wood, stone or iron.
    if ((read.food >= 0) != (read.type == ResourceType::Food)) kind.Fail("food, and only food, has a food kind");
    read.start = kind.Bool("start", false);
    read.quantity = kind["quantity"].Int();
    if (read.quantity < 1) kind["quantity"].Fail("a node holds at least one unit");
    if (read.start && read.quantity != 1) kind["quantity"].Fail("a start pile holds one unit");
    read.regrow = kind.Float("regrow", 0);
    // Start piles are exempt: they may leave `regrow` out, and then get no restore timer.
    if (!read.start && !(read.regrow > 0)) kind.Fail("every map node regrows: give its seconds as `regrow`");
    return read;
}

/// The node component of its kind, with the type set before it is created, as its quantity is generated then.
CollectableResource& AddNode(SceneObject& object, const Kind& kind) {
    CollectableResource* node = nullptr;
    // Asked before the type, so a start pile is a plain CollectableResource with a StartResource
    // beside it, whatever it yields.
    if (kind.start) {
        node = &object.Add<CollectableResource>();
        object.Add<StartResource>();
    } else {
        switch (kind.type) {
            case ResourceType::Tree: node = &object.Add<Tree>(); break;
            case ResourceType::Stone: node = &object.Add<Stone>(); break;
            case ResourceType::Iron: node = &object.Add<Iron>(); break;
            default: {
                Food& food = object.Add<Food>();
                // Set while the object is still known as Food, since the base pointer kept
                // afterwards does not show this field. The value is an index into Apple, Fish,
                // Farm, so TypeFood must keep that order.
                food._typeFood = static_cast<TypeFood>(kind.food);
                node = &food;
                break;
            }
        }
    }
    node->_type = kind.type;
    node->_maxQuantity = kind.quantity;
    return *node;
}

// The parent objects that the node registry is given. All six must be set before For is called, as
// it dereferences without a check.
struct NodeParents {
    SceneObject* trees;
    SceneObject* stones;
    SceneObject* food;
    SceneObject* iron;
    SceneObject* planks;
    SceneObject* pebbles;

    SceneObject& For(const Kind& kind) const {
        // Start piles are split in two: wood goes to the planks and any other type to the pebbles.
        if (kind.start) return kind.type == ResourceType::Tree ? *planks : *pebbles;
        switch (kind.type) {
            case ResourceType::Tree: return *trees;
            case ResourceType::Stone: return *stones;
            case ResourceType::Iron: return *iron;
            default: return *food;
        }
    }
};

void PutNode(const NodeParents& parents, const Data& node, const Data& gathering, Vec2 centre, float lit,
             Footprints& footprints) {
    // Read here just to choose the parent. PutResourceNode reads the kind again, because its other
    // caller, the forester, brings a parent of its own.
    const Kind kind = ReadKind(gathering["kinds"][node["kind"].String()]);
    PutResourceNode(parents.For(kind), node, gathering, centre, lit, footprints);
}

}  // namespace

// Puts one node under `parent` and adds its obstacle and clear circle to `footprints`. The node is
// not entered in any registry here; whether it counts among the map's nodes depends on the parent.
CollectableResource& PutResourceNode(SceneObject& parent, const Data& node, const Data& gathering, Vec2 centre,
                                     float lit, Footprints& footprints) {
    node.AllowOnly({"kind", "look", "at", "height", "yaw", "scale", "stands"});
    const Kind kind = ReadKind(gathering["kinds"][node["kind"].String()]);
    const Look look = ReadLook(gathering["looks"][node["look"].String()]);
    const Vec2 at = node["at"].Vector2();
    const float scale = node.Float("scale", 1);
    // The number is the count of children before this one is added, so names under one parent do
    // not repeat.
    SceneObject& object =
        parent.AddChild(node["look"].String() + " " + std::to_string(parent.Children().size()), OnGround(at));
    CollectableResource& resource = AddNode(object, kind);
    // A node exactly `lit` metres away counts as lit.
    resource._onDarkTerritory = Length(at - centre) > lit;

    // A look may sit below the meadow, as a fishing spot on the sea does; the node and its ring stay on the ground.
    SceneObject& shown = object.AddChild("look", {0, node.Float("height", 0), 0});
    shown.SetLocalRotation(Yaw(node.Float("yaw", 0)));
    // Scales the models alone. The collider keeps its size, while the look's ring and obstacle
    // radius are multiplied by the scale separately below.
    shown.SetLocalScale(scale);
    for (std::size_t i = 0; i < look.steps.size(); ++i) {
        const std::string& model = look.steps[i];
        // "none" gets an empty object, so that the list keeps one entry a step and the later steps
        // keep their index.
        SceneObject& step = model == "none" ? shown.AddChild("none") : PutModel(shown, model, model);
        // Until the node's first update shows the full look.
        step.SetActive(i == 0);
        resource._3dModelRes.emplace_back(&step);
    }
    // Not all node classes can be shaken; for the others the cast gives null and nothing is set.
    // The parent of all the steps is handed over, so whichever step is showing moves.
    if (auto* shaken = dynamic_cast<ShakenResource*>(&resource)) shaken->_model = &shown;

    std::vector<Vec2> places;
    // A node's own stands win over its look's ring. They are map positions, so neither the node's
    // position nor its scale is applied to them.
    if (const Data* stands = node.Find("stands")) {
        for (const Data& stand : stands->Items()) places.push_back(stand.Vector2());
        if (places.empty()) stands->Fail("a node needs at least one stand place");
    } else if (look.stand) {
        places = RingPlaces(at, ReadRing(*look.stand, scale), centre);
    } else {
        node.Fail("this look has no stand ring: give the node its `stands`");
    }
    resource._placer = &PutStandRing(object, places, centre);
    object.Add<SphereCollider>(kNodeContactRadius);
    // The timer is added just to nodes that regrow, so its restore time is above 0.
    if (kind.regrow > 0) object.Add<TimerRestoreResource>()._restoreTime = kind.regrow;

    // Looks with no obstacle radius can be walked through. Otherwise the radius grows with the
    // model: 0.4 at scale 1.5 blocks 0.6 metres.
    if (look.obstacle > 0) footprints.circles.push_back({at, look.obstacle * scale});
    KeepClear(footprints, at, places);
    return resource;
}

namespace {

IdlePlace& PutIdlePlace(SceneObject& root, const Data& data, Vec2 centre, Footprints& footprints) {
    data.AllowOnly({"at", "radius", "count", "trigger"});
    const Vec2 at = data["at"].Vector2();
    SceneObject& object = root.AddChild("idle place", OnGround(at));
    IdlePlace& place = object.Add<IdlePlace>();
    Ring ring{data["radius"].Float(), data["count"].Int(), 360};
    if (ring.count < 1) data["count"].Fail("the idle place needs at least one place");
    // The camp's centre is moved a metre toward -z, so that an idle place right on it still has a
    // direction: the first place then lies at heading 180 instead of the fallback 0.
    const std::vector<Vec2> places = RingPlaces(at, ring, centre + Vec2{0, -1});
    place.SetAroundPlacer(&PutStandRing(object, places, centre + Vec2{0, -1}));
    const float trigger = data["trigger"].Float();
    // Strictly larger, because a trigger of the ring's own radius would have the places right on
    // its edge.
    if (!(trigger > ring.radius)) data["trigger"].Fail("the idle place's trigger must hold every place of its ring");
    object.Add<SphereCollider>(trigger);
    KeepClear(footprints, at, places);
    return place;
}

}  // namespace

// Puts the idle place, the storages and then the nodes, adding to `footprints` at each stage. The
// returned world holds pointers to components owned by the scene.
GatheringWorld PutGathering(SceneObject& root, const Data& gathering, Vec2 centre, float lit, Footprints& footprints) {
    gathering.AllowOnly({"idlePlace", "storages", "looks", "kinds", "nodes"});
    GatheringWorld world;
    world.idlePlace = &PutIdlePlace(root, gathering["idlePlace"], centre, footprints);

    SceneObject& storages = root.AddChild("storages");
    ResourcesInstance& instance = storages.Add<ResourcesInstance>();
    for (const Data& data : gathering.Items("storages")) {
        ResourceStorage& storage = PutStorage(storages, data, centre, footprints);
        // Points at the field for this type, so that one check below catches a second storage of
        // the same type before it replaces the first.
        Ref<ResourceStorage>* slot = nullptr;
        switch (storage._type) {
            case ResourceType::Tree: slot = &instance._tree; break;
            case ResourceType::Stone: slot = &instance._stone; break;
            case ResourceType::Food: slot = &instance._food; break;
            default: slot = &instance._iron; break;
        }
        if (*slot) data["type"].Fail("each resource has one main storage");
        *slot = &storage;
    }
    // Duplicates were refused above, so passing here means exactly one storage of each type.
    if (!instance._tree || !instance._stone || !instance._food || !instance._iron) {
        gathering["storages"].Fail("the map needs a storage of each of the four resources");
    }
    world.storages = &instance;

    SceneObject& nodes = root.AddChild("nodes");
    const NodeParents parents{&nodes.AddChild("trees"),        &nodes.AddChild("stones"),
                              &nodes.AddChild("food"),         &nodes.AddChild("iron"),
                              &nodes.AddChild("start planks"), &nodes.AddChild("start stones")};
    for (const Data& node : gathering.Items("nodes")) PutNode(parents, node, gathering, centre, lit, footprints);
    // Added once the nodes stand under their parents. It is given the parents, not the nodes, so a
    // node placed elsewhere, such as a tree of the forester's grove, stays out of it.
    CollectableList& list = nodes.Add<CollectableList>();
    list._treeParent = parents.trees;
    list._stoneParent = parents.stones;
    list._foodParent = parents.food;
    list._ironParent = parents.iron;
    list._startPlanksParent = parents.planks;
    list._startStonesParent = parents.pebbles;
    world.nodes = &list;
    return world;
}

// Copies the starting values, upgrade steps and prices into a new CharacterStats on `holder`. The
// checks guard combinations that would stall the game, such as a stroke of no length or a band
// that cannot move.
CharacterStats& PutCharacterStats(SceneObject& holder, const Data& data) {
    data.AllowOnly({"characters", "moveSpeed", "moveSpeedStep", "backpack", "backpackStep", "buildingTime",
                    "buildingSpeed", "buildingSpeedStep", "gathering", "gatheringStep", "health", "healthStep",
                    "damage", "damageStep", "hitDelay", "healing", "prices", "priceGrowth"});
    CharacterStats& stats = holder.Add<CharacterStats>();
    stats._defaultCharactersCount = data["characters"].Int();
    stats._defaultMoveSpeed = data["moveSpeed"].Float();
    stats._addMoveSpeedValue = data["moveSpeedStep"].Float();
    stats._defaultBackpackCapacity = data["backpack"].Int();
    stats._addBackPackCapacityValue = data["backpackStep"].Int();
    stats._defaultBuildingTime = data["buildingTime"].Float();
    stats._defaultBuildingSpeed = data["buildingSpeed"].Float();
    stats._addBuildingSpeed = data["buildingSpeedStep"].Float();

    const Data& gathering = data["gathering"];
    gathering.AllowOnly({"wood", "stone", "food", "iron"});
    stats._subtractGatheringDurationValue = data["gatheringStep"].Float();
    // Runs parallel to `names` below: both lists must keep the same order, or one resource gets
    // another's duration.
    float* durations[] = {&stats._defaultWoodGatheringDuration, &stats._defaultStoneGatheringDuration,
                          &stats._defaultFoodGatheringDuration, &stats._defaultIronGatheringDuration};
    const char* names[] = {"wood", "stone", "food", "iron"};
    for (int i = 0; i < 4; ++i) {
        *durations[i] = gathering[names[i]].Float();
        // A step of 0.05 over 21 levels takes away 1.05 seconds, so a duration of 1.05 is refused,
        // while 1.1 still leaves 0.05 after the last level.
        if (!(*durations[i] > kGatheringLevelsSold * stats._subtractGatheringDurationValue)) {
            gathering[names[i]].Fail("a gathering stroke must outlast every step the upgrade window sells (" +
                                     std::to_string(kGatheringLevelsSold) + ")");
        }
    }

    stats._defaultHealth = data["health"].Int();
    // Allows 1 to 19.
    if (stats._defaultHealth < 1 || stats._defaultHealth >= kMostStartingHealth) {
        data["health"].Fail("the starting health must be 1 to " + std::to_string(kMostStartingHealth - 1));
    }
    stats._plusHP = data["healthStep"].Int();
    stats._defaultDamage = data["damage"].Int();
    stats._plusDMG = data["damageStep"].Int();
    stats._defaultHitDelay = data["hitDelay"].Float();
    if (stats._defaultBackpackCapacity < 1) data["backpack"].Fail("a backpack holds at least one unit");
    if (!(stats._defaultMoveSpeed > 0)) data["moveSpeed"].Fail("the move speed must be above 0");
    if (!(stats._defaultBuildingTime > 0)) data["buildingTime"].Fail("the time between hits must be above 0");

    const Data& healing = data["healing"];
    healing.AllowOnly({"bonfire", "zone"});
    healing["bonfire"].AllowOnly({"value", "delay"});
    healing["zone"].AllowOnly({"value", "delay"});
    stats._defaultHealingValueOnBonefire = healing["bonfire"]["value"].Int();
    stats._defaultHealingDelayOnBonefire = healing["bonfire"]["delay"].Float();
    stats._defaultHealingValueOnSafeZone = healing["zone"]["value"].Int();
    stats._defaultHealingDelayOnSafeZone = healing["zone"]["delay"].Float();

    const Data& prices = data["prices"];
    prices.AllowOnly({"moveSpeed", "backpack", "buildingTime", "buildingSpeed", "wood", "stone", "food", "iron"});
    stats._baseMoveSpeedPrice = prices["moveSpeed"].Int();
    stats._baseBackPackCapacityPrice = prices["backpack"].Int();
    stats._baseBuildingTimePrice = prices["buildingTime"].Int();
    stats._baseBuildingSpeedPrice = prices["buildingSpeed"].Int();
    stats._baseWoodGatheringDurationPrice = prices["wood"].Int();
    stats._baseStoneGatheringDurationPrice = prices["stone"].Int();
    stats._baseFoodGatheringDurationPrice = prices["food"].Int();
    stats._baseIronGatheringDurationPrice = prices["iron"].Int();
    const std::vector<float> growth = data["priceGrowth"].Floats();
    // Two numbers, read by position: first the growth for the lower levels, then for the higher
    // ones.
    if (growth.size() != 2) data["priceGrowth"].Fail("give the growth up to level 20 and above it");
    stats._multiUpgradePriceFirstHalf = growth[0];
    stats._multiUpgradePriceSecondHalf = growth[1];
    return stats;
}

// Builds mesh 0, where the band walks, and returns its source so that PutNavigation can extend it.
// Obstacles come from the circles and boxes alone.
NavMeshSource PutWorkMesh(const Data& navigation, const Footprints& footprints) {
    NavMeshSource work;
    work.name = "work";
    work.cellSize = navigation["cell"].Float();
    work.agentRadius = navigation["agentRadius"].Float();
    std::vector<Vec2> outline;
    for (const Data& point : navigation["ground"].Items()) outline.push_back(point.Vector2());
    work.groundPolygons.push_back(outline);
    work.obstacleCircles = footprints.circles;
    work.obstacleBoxes = footprints.boxes;
    Navigation::Build(0, work);
    return work;
}

// Call it after the storages, nodes and forester are put, since the footprints are copied here and
// later additions would not reach the meshes.
void PutNavigation(const Data& navigation, const Footprints& footprints, Vec2 centre) {
    navigation.AllowOnly({"cell", "agentRadius", "ground", "obstacles", "wander"});
    const NavMeshSource work = PutWorkMesh(navigation, footprints);

    const Data& wander = navigation["wander"];
    wander.AllowOnly({"keepOut"});
    // A copy, so the second mesh has the same ground, cell size, agent radius and obstacles, and
    // what is added below leaves the work mesh as it is.
    NavMeshSource roaming = work;
    roaming.name = "wander";
    // Closes a disc round the camp to whoever walks on this mesh; workers on mesh 0 still cross
    // it.
    roaming.obstacleCircles.push_back({centre, wander["keepOut"].Float()});
    // These areas are barred on the wander mesh alone.
    roaming.obstacleCircles.insert(roaming.obstacleCircles.end(), footprints.enemyFree.begin(),
                                   footprints.enemyFree.end());
    Navigation::Build(1, roaming);
}
