/*
 * Builds the craft table and its construction sites from economy/crafts.yaml and
 * economy/models.yaml. PutCrafts walks the rows in order, and a row's position is the craft's id,
 * which needs, the unique crafts' opening days and the manager's list go by. For each row it reads
 * the craft, finds or makes the BuildingBase it is built at (a storage's own, a spot under an
 * earlier craft's site, or a new place) and adds the canvas, then the models, then the food that
 * hangs on them. Bad data ends in Data::Fail, and the code after such a call relies on it not
 * returning.
 */
#include "scenes/Crafts.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "characters/AroundPlacer.h"
#include "economy/BuildingBase.h"
#include "economy/BuildingView.h"
#include "economy/CollectableList.h"
#include "economy/CollectableResource.h"
#include "economy/CraftManager.h"
#include "economy/CraftType.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "platform/core/Content.h"
#include "platform/core/Math.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Effects.h"
#include "scenes/Elements.h"
#include "scenes/Gathering.h"

namespace {

// Metres between a site's edge and the stand positions around it.
constexpr float kStandBeyond = 0.6f;
// Metres that the scattered scenery keeps beyond a site's farthest stand.
constexpr float kStandRoom = 0.3f;
// The stand ring of a site that blocks nobody's way, in metres.
constexpr Vec2 kOpenFootprint{1, 1};
// The canvas in interface units; rows of the price slots above the build bar.
constexpr Vec2 kCanvasSize{220, 130};
// Three rows take 3 * 34 = 102 of the canvas's 130 units of height.
constexpr float kRowHeight = 34;

// Places in the data are pairs of x and z, so the second number of the pair becomes z and the
// height is 0.
Vec3 OnGround(Vec2 at) { return {at.x, 0, at.y}; }

ResourceType ReadType(const Data& type) {
    // The result of OneOf is cast straight to the enum, so the names must stay in the order of
    // ResourceType's values.
    return static_cast<ResourceType>(type.OneOf({"Tree", "Stone", "Food", "Iron"}));
}

CraftGroup ReadGroup(const Data& group) {
    // As in ReadType, the order of the names has to match the order of CraftGroup's values.
    return static_cast<CraftGroup>(group.OneOf({"Building", "Tool", "Equipment"}));
}

// Size and height of a site's canvas, each as a base and a part per level. PutCanvas only copies
// the four numbers into the building, and PutCrafts sets them all from the table, so one look
// serves every site.
struct CanvasLook {
    float scale = 0.012f;
    float perLevel = 0;
    float height = 3;
    float heightPerLevel = 0;
};

/// Two stand positions on each side of the footprint, facing its centre, and the foreman's spot on the camp side.
AroundPlacer& PutStands(SceneObject& site, Vec2 footprint) {
    AroundPlacer& placer = site.Add<AroundPlacer>();
    placer.SetCentre(&site);
    SceneObject& stands = site.AddChild("stands");
    // Half the footprint plus the gap: an open site of 1 by 1 m has its stands 0.5 + 0.6 = 1.1 m
    // out on both axes.
    const float x = footprint.x / 2 + kStandBeyond;
    const float z = footprint.y / 2 + kStandBeyond;
    // Two places on each z side and one on each x side. Neighbours in the list are on different
    // sides, and the first four cover all four sides, so a placer that fills them in order spreads
    // a small crew around the site.
    const Vec3 places[] = {{-x * 0.5f, 0, -z}, {x, 0, 0},         {x * 0.5f, 0, z},
                           {-x, 0, 0},         {x * 0.5f, 0, -z}, {-x * 0.5f, 0, z}};
    for (Vec3 place : places) placer.AddPosition(stands.AddChild("stand", place));
    // Another 0.8 m outside the stands' corner, so that the foreman does not share a worker's
    // place: (-1.9, -1.1) for a 1 by 1 m site.
    SceneObject& foreman = stands.AddChild("foreman spot", Vec3{-x - 0.8f, 0, -z});
    Point& point = foreman.Add<Point>();
    point._lookAtPoint = &site;
    placer.SetForemanPosition(&point);
    return placer;
}

/// Keeps the scattered scenery off a site's stand ring.
void KeepStandsClear(Footprints& footprints, Vec2 at, const AroundPlacer& placer) {
    // Distance of the farthest stand from the site's centre, measured on the ground. It does not
    // change with the site's yaw, so a circle describes the ring whichever way the site faces.
    float reach = 0;
    for (const Ref<SceneObject>& stand : placer.Positions())
        reach = std::max(reach, Distance(Vec2{stand->Position().x, stand->Position().z}, at));
    // For a 1 by 1 m site the farthest stand is at (0.55, 1.1), about 1.23 m out, which keeps a
    // circle of about 1.53 m clear.
    footprints.keepClear.push_back({at, reach + kStandRoom});
}

/// The world canvas: a row of icon, bar and counter per price slot, and the build bar with its caption.
void PutCanvas(SceneObject& site, BuildingBase& building, const CanvasLook& look) {
    // The canvas is a child of the site, so it moves with it. Callers give the building's own
    // object or spot, and the references stored at the end are how the building reaches these
    // parts.
    SceneObject& canvas = site.AddChild("canvas");
    canvas.Add<UiRect>(Vec2{0.5f}, Vec2{0}, kCanvasSize, Vec2{0.5f, 0});
    canvas.Add<Canvas>(0, true);
    BuildingView& view = canvas.Add<BuildingView>();
    SceneObject& prices =
        Element(canvas, "prices", {0.5f, 1}, {0, -kRowHeight * 1.5f}, {kCanvasSize.x, kRowHeight * 3});
    prices.Add<Panel>(PanelStyle::Bubble())._catchesTouches = false;
    // The icon, bar, amount and row of a slot are each appended once per turn, so the same index
    // means the same slot in the view's three lists and in the building's _resBlock. Adding to one
    // list alone would shift the slots against each other.
    for (int slot = 0; slot < BuildingBase::kSlots; ++slot) {
        // The rows hang from the panel's top at offsets of -17, -51 and -85 units, the middles of
        // three bands of 34.
        SceneObject& row =
            Element(prices, "row " + std::to_string(slot), {0.5f, 1},
                    {0, -kRowHeight * (static_cast<float>(slot) + 0.5f)}, {kCanvasSize.x - 16, kRowHeight});
        view._resIcon.emplace_back(&Element(row, "icon", {0, 0.5f}, {16, 0}, {28, 28}).Add<Image>(""));
        view._progressBar.emplace_back(
            &Element(row, "bar", {0.5f, 0.5f}, {0, 0}, {100, 12}).Add<Slider>(Skins::kGreen));
        view._resText.emplace_back(
            &Label(Element(row, "amount", {1, 0.5f}, {-30, 0}, {56, 28}), "", 18, kPageText, false));
        building._resBlock.emplace_back(&row);
    }
    SceneObject& progress = Element(canvas, "build bar", {0.5f, 0}, {0, 24}, {kCanvasSize.x, 44});
    progress.Add<Panel>(PanelStyle::Bubble())._catchesTouches = false;
    view._buildingBar = &Element(progress, "bar", {0.5f, 0.5f}, {0, -8}, {180, 12}).Add<Slider>(Skins::kOrange);
    view._barText = &Label(Element(progress, "caption", {0.5f, 1}, {0, -10}, {200, 20}), "", 16, kPageText, false);
    // The build bar has its own switch below the canvas's: showing the canvas alone leaves the bar
    // hidden.
    progress.SetActive(false);
    canvas.SetActive(false);

    // The building switches these parts and the view fills them, so both need their references
    // before the site is first used.
    building._miniCanvas = &canvas;
    building._priceUI = &prices;
    building._buildingProgress = &progress;
    building._view = &view;
    building.baseCanvasScale = look.scale;
    building.terrCoefCanvasScale = look.perLevel;
    building.baseCanvasYpos = look.height;
    building.terrPlusCanvasYpos = look.heightPerLevel;
}

/// The resource node nearest to `at`, whose stand ring a site over it shares.
CollectableResource* NearestNode(SceneObject& root, Vec2 at) {
    // Returns null when there is no node under `root`. Of two nodes equally far away, the one
    // found first wins.
    CollectableResource* nearest = nullptr;
    // Holds no real distance until a first node is taken, which is why the test below asks for
    // `nearest` before it compares.
    float best = 0;
    for (CollectableResource* node : root.FindAllInChildren<CollectableResource>(true)) {
        const Vec3 p = node->Object().Position();
        const float distance = Distance(Vec2{p.x, p.z}, at);
        if (!nearest || distance < best) {
            nearest = node;
            best = distance;
        }
    }
    return nearest;
}

/// Where a site of its own stands on this island, and the way it faces (degrees).
struct SitePlace {
    Vec2 at;
    float yaw = 0;
};

/// The map's place for the craft's site when it gives one, else the craft table's.
SitePlace PlaceOf(const Data& site, const Data* moved) {
    // A map's entry replaces the place as a whole: when it gives no yaw the site faces 0 degrees,
    // not the yaw of the craft table.
    if (!moved) return {site["at"].Vector2(), site.Float("yaw", 0)};
    moved->AllowOnly({"at", "yaw"});
    return {(*moved)["at"].Vector2(), moved->Float("yaw", 0)};
}

/// Fails on a map's site that names no craft standing on a place of its own.
void CheckMovedSites(const Data& sites, const std::vector<Data>& rows) {
    // Catches a misspelt name as well as a craft made at another site or at a storage. Rows of
    // those kinds have no "at", and PutCrafts would pass over the map's entry without a word.
    for (const Data& moved : sites.Items()) {
        const bool own = std::any_of(rows.begin(), rows.end(), [&](const Data& row) {
            return row["name"].String() == moved.Key() && row["site"].Has("at");
        });
        if (!own) moved.Fail("no craft of that name has a site of its own");
    }
}

/// Moves the food nodes within `radius` metres of the site under its first finished model, so that they stand only
/// once it is built, also after a restore, and lists them for the node registry.
void HangFood(BuildingBase& building, Vec2 at, float radius, CollectableList& registry, bool pier) {
    // PutModels sets this container, so it has to run first. Without a finished model, or without
    // a parent for the food, the nodes stay where they are and no container is listed.
    SceneObject* finished = building._builtModelContainer.Get();
    SceneObject* parent = registry._foodParent.Get();
    if (!finished || finished->ChildCount() == 0 || !parent) return;
    FoodContainer& container = building.Object().Add<FoodContainer>();
    // The nodes are collected first and moved afterwards, because SetParent changes the very list
    // of children that the loop walks.
    std::vector<SceneObject*> moving;
    for (const auto& child : parent->Children()) {
        Food* food = child->Find<Food>();
        const Vec3 p = child->Position();
        if (food && Distance(Vec2{p.x, p.z}, at) <= radius) moving.push_back(child.get());
    }
    for (SceneObject* node : moving) {
        // Under the first finished model the nodes share its active state: they are hidden with it
        // now and appear when the site switches it on.
        node->SetParent(finished->Child(0), true);
        container._foods.emplace_back(node->Find<Food>());
    }
    (pier ? registry._pierFood : registry._fermFood) = &container;
}

// The object itself is switched off, not just its renderer, so whatever is later hung under it is
// hidden too.
SceneObject& PutHiddenModel(SceneObject& parent, const std::string& name, const std::string& model) {
    SceneObject& object = parent.AddChild(name);
    object.Add<ModelRenderer>(model);
    object.SetActive(false);
    return object;
}

/// A one-shot effect over a site, off until the site switches it on.
SceneObject& PutBurst(SceneObject& site, const std::string& name, const std::string& effect) {
    SceneObject& burst = site.AddChild(name, Vec3{0, 0.6f, 0});
    burst.Add<ParticleEffect>(Effect(effect), true);
    burst.SetActive(false);
    return burst;
}

/// The project model, the under-construction model and one finished model per level, all hidden until the site shows
/// them. Their names are listed by craft in `models`.
void PutModels(SceneObject& site, BuildingBase& building, const Data& models) {
    models.AllowOnly({"project", "construction", "levels"});
    // The project model is referred to directly, while the other two references are to containers
    // that stay active and hold hidden models.
    building._projectModel = &PutHiddenModel(site, "project", models["project"].String());
    SceneObject& construction = site.AddChild("construction");
    PutHiddenModel(construction, "construction", models["construction"].String());
    SceneObject& finished = site.AddChild("finished");
    // The models are added in the order of the list, so the child's index is the level's index.
    // HangFood relies on this when it takes child 0 as the first finished model.
    for (const std::string& model : models["levels"].Strings()) PutHiddenModel(finished, model, model);
    building._buildingModelContainer = &construction;
    building._builtModelContainer = &finished;
    building._vfxBuildingChange = &PutBurst(site, "stage change", "site change");
    building._vfxBuildingCompleted = &PutBurst(site, "completed", "site done");
}

// Reads one row and checks what can be judged from the row alone. Whether a need names an existing
// craft is left to PutCrafts, which knows the number of rows. The Building field is also filled
// there.
CraftType ReadRow(const Data& row) {
    row.AllowOnly(
        {"name", "group", "icon", "time", "timeMulti", "repeatHours", "moreDescriptions", "site", "models", "levels"});
    CraftType craft;
    craft.Name = row["name"].String();
    craft.Title = craft.Name;
    craft.CraftGroup = ReadGroup(row["group"]);
    craft.Icon = row["icon"].String();
    craft.BuildingTime = row["time"].Int();
    if (craft.BuildingTime < 1) row["time"].Fail("a build time is at least 1");
    craft.BuildingTimeMulti = row.Float("timeMulti", 3);
    craft.UniqueRepeatEffectTime = row.String("repeatHours", "");
    craft.I_need_more_descriptions = row.Bool("moreDescriptions", false);
    // Each level adds one entry to PriceMulti and one to craftDependencies, so both lists have the
    // same length and index i in both is the same level.
    for (const Data& level : row.Items("levels")) {
        level.AllowOnly({"price", "needs"});
        PriceMulti price;
        for (const Data& slot : level.Items("price")) {
            // A slot is a pair of resource and amount, such as [Tree, 20].
            const ResourceType type = ReadType(slot.At(0));
            const int amount = slot.At(1).Int();
            if (amount < 1) slot.Fail("a price slot is at least 1 unit");
            // Compares with the slots already read for this level, so a resource named twice fails
            // at its second slot.
            for (const PriceBlockType& other : price.Price) {
                if (other.resourceType == type) slot.Fail("a level's price slots are of distinct resources");
            }
            price.Price.push_back({type, amount});
        }
        // The upper limit is the number of rows that PutCanvas makes: a price in a further slot
        // would have nowhere to show.
        if (price.Price.empty() || price.Price.size() > BuildingBase::kSlots) {
            level.Fail("a level has one to three price slots");
        }
        craft.PriceMulti.push_back(price);
        // A level without a need depends on craft 0 at level 0, which is always met.
        const std::vector<int> needs = level.Has("needs") ? level["needs"].Ints() : std::vector<int>{0, 0};
        // With needs of [4, 2], this level waits for craft 4 to reach level 2.
        if (needs.size() != 2) level["needs"].Fail("a need is [craft id, level]");
        craft.craftDependencies.push_back({needs[0], needs[1]});
    }
    if (craft.PriceMulti.empty()) row.Fail("a craft has at least one level");
    return craft;
}

}  // namespace

// The storages with their buildings, and the resource nodes under `root`, must be in place before
// this runs, since sites are tied to them here. A null `sites` leaves every craft at the craft
// table's place.
CraftManager& PutCrafts(SceneObject& root, const GatheringWorld& world, Footprints& footprints, const Data* sites) {
    const Data& data = Content::Load("economy/crafts.yaml");
    const Data& models = Content::Load("economy/models.yaml");
    data.AllowOnly({"uniqueCraftAfter", "uniqueDays", "balancePriceCoef", "foreman", "canvas", "crafts"});
    SceneObject& object = root.AddChild("crafts");
    CraftManager& manager = object.Add<CraftManager>();
    manager._uniqueCraftAfter = data["uniqueCraftAfter"].Int();
    manager._uniqueCraftDayBlock = data["uniqueDays"].Ints();
    manager._balancePriceCoef = data["balancePriceCoef"].Float();
    const Data& foreman = data["foreman"];
    foreman.AllowOnly({"buildingSpeed", "storageSpace"});
    manager._foremanBuildingSpeedMulti = foreman["buildingSpeed"].Float();
    manager._foremanStorageSpaceMulti = foreman["storageSpace"].Int();
    const Data& canvas = data["canvas"];
    canvas.AllowOnly({"scale", "perLevel", "height", "heightPerLevel"});
    const CanvasLook look{canvas["scale"].Float(), canvas["perLevel"].Float(), canvas["height"].Float(),
                          canvas["heightPerLevel"].Float()};

    const std::vector<Data>& rows = data.Items("crafts");
    const int count = static_cast<int>(rows.size());
    // The value may equal the number of crafts: then no craft is unique, and the check below asks
    // for an empty list of days.
    if (manager._uniqueCraftAfter < 0 || manager._uniqueCraftAfter > count) {
        data["uniqueCraftAfter"].Fail("the first unique craft is one of the table's ids");
    }
    // With 12 crafts and uniqueCraftAfter 9, ids 9 to 11 are unique and the list needs three days,
    // the first for id 9.
    if (static_cast<int>(manager._uniqueCraftDayBlock.size()) != count - manager._uniqueCraftAfter) {
        data["uniqueDays"].Fail("every unique craft has its opening day");
    }
    if (sites) CheckMovedSites(*sites, rows);
    SceneObject& siteRoot = root.AddChild("craft sites");
    // Sites on places of their own, by craft name. It is filled as the rows go by, so a craft made
    // "with" another has to come after its host in the table.
    std::map<std::string, SceneObject*> placed;
    for (int id = 0; id < count; ++id) {
        const Data& row = rows[id];
        CraftType craft = ReadRow(row);
        // The id is held against the whole table and not just the rows read so far, so a need may
        // name a later craft.
        for (const CraftDependencies& need : craft.craftDependencies) {
            if (need.DependensyFromCraftID < 0 || need.DependensyFromCraftID >= count) {
                row["levels"].Fail("a need names a craft of the table");
            }
        }
        const Data& site = row["site"];
        site.AllowOnly({"at", "footprint", "yaw", "with", "storage", "nodeStands", "hangsFood"});
        BuildingBase* building = nullptr;
        if (site.Has("storage")) {
            // The storage brings its own building, so nothing is placed here and no footprint is
            // added; the building only gets its canvas.
            ResourceStorage* storage = world.storages->GetConcreteStorage(ReadType(site["storage"]));
            building = storage ? storage->_building.Get() : nullptr;
            if (!building) site["storage"].Fail("that storage has no site");
            PutCanvas(building->Object(), *building, look);
        } else if (site.Has("with")) {
            const auto host = placed.find(site["with"].String());
            if (host == placed.end()) site["with"].Fail("no earlier craft of that name has a site of its own");
            // The spot is a child of the host's site at no offset, and workers use the host's
            // stands. No footprint is added, because the host's covers the same ground.
            SceneObject& spot = host->second->AddChild(craft.Name);
            building = &spot.Add<BuildingBase>();
            building->_placer = host->second->Find<AroundPlacer>();
            PutCanvas(spot, *building, look);
        } else {
            const auto [at, yaw] = PlaceOf(site, sites ? sites->Find(craft.Name) : nullptr);
            // A site without a footprint stands where workers may cross: over a node, or at the water's edge.
            const bool solid = site.Has("footprint");
            // The default only sizes the stand ring. Whether the site blocks the way is decided by
            // `solid`, so leaving the footprint out differs from writing 1 by 1.
            const Vec2 footprint = site.Vector2("footprint", kOpenFootprint);
            SceneObject& spot = siteRoot.AddChild(craft.Name, OnGround(at));
            spot.SetLocalRotation(Yaw(yaw));
            building = &spot.Add<BuildingBase>();
            // Looked up from the place after a map's move, so a moved site takes the stands of the
            // node nearest to its new place.
            CollectableResource* node = site.Bool("nodeStands", false) ? NearestNode(root, at) : nullptr;
            if (site.Bool("nodeStands", false) && (!node || !node->_placer)) site.Fail("no node with stands is near");
            building->_placer = node ? node->_placer.Get() : &PutStands(spot, footprint);
            PutCanvas(spot, *building, look);
            if (solid) footprints.boxes.push_back({at, footprint, yaw});
            // Only a ring made here is kept clear here; a ring shared with a node is the node's
            // own.
            if (!node) KeepStandsClear(footprints, at, *building->_placer);
            placed[craft.Name] = &spot;
        }
        if (const Data* look = models.Find(craft.Name)) {
            PutModels(building->Object(), *building, *look);
            // A storage's own model gives way to its site's: nothing stands there before the storage is built.
            if (site.Has("storage")) {
                if (ModelRenderer* own = building->Object().Find<ModelRenderer>()) own->SetVisible(false);
            }
        } else if (craft.CraftGroup == CraftGroup::Building && !site.Has("with")) {
            // Tools, equipment and crafts made at a host's site may go without models, and their
            // model references then stay unset.
            row["name"].Fail("a building needs its models in economy/models.yaml");
        }
        if (site.Has("hangsFood")) {
            if (craft.Name != "pier" && craft.Name != "farm")
                site["hangsFood"].Fail("only the pier and the farm hold food");
            // The position comes from the object and not from the row, since a storage's row need
            // not give a place and a map may have moved the site.
            const Vec3 at = building->Object().Position();
            HangFood(*building, {at.x, at.z}, site["hangsFood"].Float(), *world.nodes, craft.Name == "pier");
        }
        building->_uniqueBuilding = id >= manager._uniqueCraftAfter;
        craft.Building = building;
        // Appending once per row keeps the index in this list equal to the craft's id, which needs
        // depend on. The craft is moved from here and must not be used afterwards.
        manager._craftType.push_back(std::move(craft));
    }
    return manager;
}
