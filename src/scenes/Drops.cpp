/*
 * Sets up the crates that fall on the island: four crate templates, the landing points, the supply
 * plane with its flight timer, and the offer that calls a plane. PutDrops reads events/drops.yaml
 * once, then stores the templates and points in the LoadPaidDrop loader, and the plane, the
 * forester and the offer take them from there, so a kind of crate looks and lands the same whoever
 * sends it. The templates are functions that build a new hidden crate at each call. Landing points
 * are checked against the footprints gathered so far, so whatever adds footprints has to run
 * first.
 */
#include "scenes/Drops.h"

#include <array>
#include <string>
#include <vector>

#include "characters/AroundPlacer.h"
#include "economy/CollectableResource.h"
#include "economy/ResourceStorageForester.h"
#include "events/AirDrop.h"
#include "events/AirDropView.h"
#include "events/FlyManager.h"
#include "events/Flyingaircraft.h"
#include "events/GenerateTableDrop.h"
#include "events/LoadPaidDrop.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Content.h"
#include "platform/core/Format.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Effects.h"
#include "scenes/Elements.h"
#include "scenes/Gathering.h"
#include "scenes/OfferPanel.h"
#include "scenes/Rewards.h"
#include "services/RewardCallAPlane.h"
#include "services/RewardManager.h"

namespace {

// The crates' amount label, in interface units, and metres per unit.
constexpr Vec2 kLabelSize{300, 56};
// At this scale the label is 300 * 0.011 = 3.3 m wide.
constexpr float kLabelScale = 0.011f;
constexpr float kCrateReach = 0.8f;  // metres: the trigger in which a landed crate takes in one that falls on it
constexpr float kLidHeight = 0.72f;  // metres: where the goods ride
// Metres from a landing point to the nearest obstacle's edge, and to the edge of another thing's stand ring.
constexpr float kClearOfObstacles = 1;
// Smaller than the gap to obstacles, because a stand ring is ground to walk on and not something a
// crate could hit.
constexpr float kClearOfStands = 0.3f;

// The resources of a crate, in the order its piles and the view's lines are indexed.
constexpr std::array kPileTypes{ResourceType::Tree, ResourceType::Stone, ResourceType::Food, ResourceType::Iron};

Vec3 OnGround(Vec2 at) { return {at.x, 0, at.y}; }

/// What every crate template is built from, read once from content/events/drops.yaml.
struct CrateLook {
    std::string model;
    // A crate with a chute gets an Animator; for the others the crate's _animator stays unset.
    bool chute = false;
    bool goods = false;  // its piles show their goods on the lid
    // Applies to the crate with all its children. PutCrateLabel divides it out again for the
    // label's size.
    float scale = 1;
    std::string release;
    std::string landing;
};

// Where one resource rides on the lid, as x and z from the crate's middle, and its two models: the
// full one first, then the one for a few.
struct Goods {
    Vec2 at;
    std::vector<std::string> looks;
};

// What the four crate templates have in common. The goods are indexed like kPileTypes.
struct CrateContent {
    std::array<Goods, kPileTypes.size()> goods;
    int stands = 0;
    float standRadius = 0;
    // Height of the label above the crate's origin, in the crate's own units, so a scaled crate
    // carries its label higher or lower.
    float label = 0;
};

// The scale is the one entry with a default here, 1.
CrateLook ReadLook(const Data& crate) {
    crate.AllowOnly({"model", "chute", "goods", "scale", "release", "landing"});
    return {crate["model"].String(), crate["chute"].Bool(),     crate["goods"].Bool(),
            crate.Float("scale", 1), crate["release"].String(), crate["landing"].String()};
}

CrateContent ReadCrateContent(const Data& drops) {
    CrateContent content;
    const Data& goods = drops["goods"];
    goods.AllowOnly({"Tree", "Stone", "Food", "Iron"});
    for (std::size_t i = 0; i < kPileTypes.size(); ++i) {
        // The entry is looked up by the resource's name, so the order in the file does not matter;
        // the order of kPileTypes decides the index.
        const Data& entry = goods[ResourceTypeName(kPileTypes[i])];
        entry.AllowOnly({"at", "looks"});
        content.goods[i] = {entry["at"].Vector2(), entry["looks"].Strings()};
        // PutPile adds an empty look after these two, and another count would shift the meaning of
        // the places in the pile's list.
        if (content.goods[i].looks.size() != 2) entry["looks"].Fail("goods have a full look and a few look");
    }
    const Data& stands = drops["stands"];
    stands.AllowOnly({"count", "radius"});
    content.stands = stands["count"].Int();
    // With no stands the placer would have no position to offer, and a worker could not be sent to
    // the crate.
    if (content.stands < 1) stands["count"].Fail("a crate needs a stand place");
    content.standRadius = stands["radius"].Float();
    content.label = drops["label"].Float();
    return content;
}

/// The stand places round a crate, `radius` metres out, which move with it.
AroundPlacer& PutCrateStands(SceneObject& pile, SceneObject& crate, int count, float radius) {
    AroundPlacer& placer = pile.Add<AroundPlacer>();
    placer.SetCentre(&crate);
    SceneObject& stands = pile.AddChild("stands");
    for (int i = 0; i < count; ++i) {
        // The stands are spread evenly from the z axis: a count of 4 gives 0, 90, 180 and 270
        // degrees, that is +z, +x, -z and -x.
        const float angle = Radians(360.f * static_cast<float>(i) / static_cast<float>(count));
        // The pile sits at lid height, so the stands go down by the same amount to be level with
        // the crate's base, where the workers walk.
        SceneObject& stand = stands.AddChild("stand " + std::to_string(i),
                                             {radius * std::sin(angle), -kLidHeight, radius * std::cos(angle)});
        placer.AddPosition(stand);
    }
    return placer;
}

/// One pile of a crate: its goods on the lid, full then few, and nothing once carried off.
CollectableResource& PutPile(SceneObject& crate, ResourceType type, const Goods& goods, bool shown,
                             const CrateContent& content) {
    SceneObject& object =
        crate.AddChild(std::string{ResourceTypeName(type)} + " pile", {goods.at.x, kLidHeight, goods.at.y});
    CollectableResource& pile = object.Add<CollectableResource>();
    pile._type = type;
    // A crate whose goods are not shown still gets its four piles with their stands, but their
    // lists of looks stay empty.
    if (shown) {
        for (const std::string& look : goods.looks) {
            SceneObject& model = object.AddChild(look);
            model.Add<ModelRenderer>(look);
            model.SetActive(false);
            pile._3dModelRes.emplace_back(&model);
        }
        // The third look is an object without a renderer, so a pile that has been carried off has
        // something to switch to that shows nothing.
        pile._3dModelRes.emplace_back(&object.AddChild("none"));
    }
    // Every pile has a placer and a ring of its own, so the workers of one resource do not take up
    // the places of another.
    pile._placer = PutCrateStands(object, crate, content.stands, content.standRadius);
    return pile;
}

/// The amounts over a crate: an icon and a number for each resource it holds, in a row.
AirDropView& PutCrateLabel(SceneObject& crate, float height, float crateScale) {
    SceneObject& canvas = crate.AddChild("label", Vec3{0, height, 0});
    // The crate's scale is applied to its children as well, so it is divided out here: at a scale
    // of 2 the label gets 0.0055, and 0.0055 * 2 is 0.011 again. The scale must therefore not be
    // 0.
    canvas.SetLocalScale(kLabelScale / crateScale);
    canvas.Add<UiRect>(Vec2{0.5f}, Vec2{0}, kLabelSize, Vec2{0.5f, 0});
    canvas.Add<Canvas>(0, true);
    SceneObject& row = Filled(canvas, "row");
    row.Add<Stack>(Stack::Direction::Row, 4);
    AirDropView& view = canvas.Add<AirDropView>();
    for (ResourceType type : kPileTypes) {
        const std::string name{ResourceTypeName(type)};
        SceneObject& icon = Element(row, name + " icon", Vec2{0.5f}, Vec2{0}, {40, 40});
        Image& image = icon.Add<Image>("", 1.5f);
        Text& amount = Label(Element(row, name + " amount", Vec2{0.5f}, Vec2{0}, {54, 40}), "", 28);
        amount.SetAlignment(HorizontalAlign::Left);
        // Icon and amount both start hidden, so a resource takes part in the row only once its
        // pair is switched on.
        icon.SetActive(false);
        amount.Object().SetActive(false);
        // One line per resource in the order of kPileTypes, each with its type beside it.
        view._airDropUI.push_back({&image, &amount, type});
    }
    return view;
}

// Returns a function and builds nothing yet. Each call makes a separate crate under the parent it
// is given.
Template<AirDrop> CrateTemplate(const std::string& name, AirDropType kind, const CrateLook& look,
                                const CrateContent& content) {
    const ParticleSettings dust = Effect("crate landing");
    // Everything is captured by value, because the function is kept and called long after PutDrops
    // and its local data are gone.
    return [name, kind, look, content, dust](SceneObject& parent) -> AirDrop& {
        // Added hidden, so that the parts below are complete before the crate is shown. Nothing in
        // here shows it; that is up to whoever calls the template.
        SceneObject& object = parent.AddHiddenChild(name);
        object.Add<ModelRenderer>(look.model);
        // The trigger's centre is at half the lid's height, 0.36 m, which is about the middle of
        // the crate.
        object.Add<SphereCollider>(kCrateReach, Vec3{0, kLidHeight / 2, 0});
        AirDrop& crate = object.Add<AirDrop>();
        if (look.chute) crate._animator = object.Add<Animator>("crate");
        crate.AirDropType = kind;
        crate._releaseAudio = look.release;
        crate._groudedAudio = look.landing;
        crate._groudedParticle = object.AddChild("dust").Add<ParticleEffect>(dust);
        // Filled in the order of kPileTypes. The four assignments after the loop count on it, so a
        // change to that order has to be made there too.
        CollectableResource* piles[kPileTypes.size()];
        for (std::size_t i = 0; i < kPileTypes.size(); ++i) {
            piles[i] = &PutPile(object, kPileTypes[i], content.goods[i], look.goods, content);
        }
        crate._tree = piles[0];
        crate._stone = piles[1];
        crate._food = piles[2];
        crate._iron = piles[3];
        crate._view = PutCrateLabel(object, content.label, look.scale);
        object.SetLocalScale(look.scale);
        return crate;
    };
}

std::string Where(Vec2 centre) { return "[" + ToText(centre.x) + ", " + ToText(centre.y) + "]"; }

/// Fails when a landing point stands on or against a prop, node, site or path.
void CheckClear(const Data& at, Vec2 point, const Footprints& footprints) {
    // The comparison is strict: for an obstacle of radius 0.5 m, a point 1.5 m from its centre
    // passes and one any nearer fails.
    for (const auto& circle : footprints.circles) {
        if (Distance(circle.centre, point) < circle.radius + kClearOfObstacles) {
            at.Fail("a crate landing here meets the obstacle at " + Where(circle.centre));
        }
    }
    for (const auto& clear : footprints.keepClear) {
        if (Distance(clear.centre, point) < clear.radius + kClearOfStands) {
            at.Fail("a crate landing here meets the stand ring at " + Where(clear.centre));
        }
    }
    // A site counts as the circle around its corners, so its yaw does not matter. A site of 4 by 3
    // m has a half diagonal of 2.5 m and keeps crates 3.5 m from its centre, which is stricter
    // than needed along its sides.
    for (const auto& box : footprints.boxes) {
        if (Distance(box.centre, point) < Length(box.size) / 2 + kClearOfObstacles) {
            at.Fail("a crate landing here meets the site at " + Where(box.centre));
        }
    }
}

// Takes the data entry and not just the point, so that a failed check is reported at the entry
// that has to be changed.
SceneObject& PutLandingPoint(SceneObject& holder, const std::string& name, const Data& at,
                             const Footprints& footprints) {
    const Vec2 point = at.Vector2();
    CheckClear(at, point, footprints);
    return holder.AddChild(name + " landing", OnGround(point));
}

// Reads the range of amounts for each level. `useBuff` is only stored in the table; PutDrops
// passes false for the plane's own flights and true for the offer.
GenerateTableDrop& PutTable(SceneObject& holder, const std::string& name, const Data& rows, bool useBuff) {
    GenerateTableDrop& table = holder.AddChild(name).Add<GenerateTableDrop>();
    table._useBuffMulti = useBuff;
    int level = 1;
    for (const Data& row : rows.Items()) {
        row.AllowOnly({"level", "min", "max"});
        // Rows have to be in rising order from 1, so row i always holds level i + 1. Levels 1, 2,
        // 4 fail at the third row.
        if (row["level"].Int() != level) row["level"].Fail("the rows run from level 1 without a gap");
        // Equal ends are allowed and give a fixed amount.
        if (row["min"].Int() < 1 || row["max"].Int() < row["min"].Int()) row.Fail("a range is from 1 up");
        // The level is stored first and then raised, ready for the next row's check.
        table.TableRewards.push_back({level++, row["min"].Int(), row["max"].Int()});
    }
    if (table.TableRewards.empty()) rows.Fail("an amount table needs a row for level 1");
    return table;
}

// Makes the one plane, which starts switched off. The templates are for the crates it lets go: the
// common one and the one with food.
Flyingaircraft& PutPlane(SceneObject& holder, const Data& plane, const Template<AirDrop>& common,
                         const Template<AirDrop>& food) {
    SceneObject& object = holder.AddChild("supply plane", {0, plane["height"].Float(), 0});
    object.SetActive(false);
    object.SetLocalRotation(Yaw(plane["yaw"].Float()));
    // The plane flies backwards along its own x and z: its nose points down that diagonal.
    SceneObject& body = object.AddChild("body");
    // Only the body is turned. The object that flies keeps its own axes, so the direction of
    // flight does not change with the model's.
    body.SetLocalRotation(Yaw(225));
    body.Add<ModelRenderer>(plane["model"].String());
    body.Add<Animator>(plane["model"].String());
    // The collider is on the outer object with the TapTarget, and its size comes from the data, so
    // the area that takes a tap need not follow the model's shape.
    object.Add<BoxCollider>(plane["tap"].Vector3()).SetLayer(Layers::Index("clickable"));
    object.Add<TapTarget>("world/plane");
    Flyingaircraft& aircraft = object.Add<Flyingaircraft>();
    aircraft._maxSpeed = plane["speed"].Float();
    aircraft._airDrop = common;
    aircraft._airDropFood = food;
    aircraft._releaseParticle = object.AddChild("release", {0, -0.6f, 0}).Add<ParticleEffect>(Effect("crate release"));
    return aircraft;
}

}  // namespace

// `landing` is the map's part, the four points, while the crates, amounts and flight times come
// from the shared file. The forester must already be under `root` if the island has one.
void PutDrops(SceneObject& root, const Data& landing, InstanceCollection& registry, const Footprints& footprints) {
    landing.AllowOnly({"common", "food", "copter", "lighthouse"});
    const Data& drops = Content::Load("events/drops.yaml");
    drops.AllowOnly({"crates", "goods", "stands", "label", "plane", "callAPlane"});
    const CrateContent content = ReadCrateContent(drops);
    const Data& crates = drops["crates"];
    crates.AllowOnly({"common", "food", "copter", "forester"});

    SceneObject& holder = root.AddChild("drops");
    LoadPaidDrop& loader = holder.Add<LoadPaidDrop>();
    registry._loaderAirDrop = loader;
    // The points and templates come first, because the forester, the plane and the offer below are
    // all given copies of these references.
    loader._landPos_Common = PutLandingPoint(holder, "common", landing["common"], footprints);
    loader._landPos_Food = PutLandingPoint(holder, "food", landing["food"], footprints);
    loader._landPos_Copter = PutLandingPoint(holder, "copter", landing["copter"], footprints);
    loader._landPos_Lighthouse = PutLandingPoint(holder, "lighthouse", landing["lighthouse"], footprints);
    loader._modelCommon = CrateTemplate("common crate", AirDropType::Common, ReadLook(crates["common"]), content);
    loader._modelFood = CrateTemplate("food crate", AirDropType::Food, ReadLook(crates["food"]), content);
    loader._modelCopter =
        CrateTemplate("copter crate", AirDropType::CopterStation, ReadLook(crates["copter"]), content);
    loader._modelForestPack =
        CrateTemplate("forester pack", AirDropType::ForesterPack, ReadLook(crates["forester"]), content);

    // The forester's pack lands where the forester drops it, and is a crate like the others.
    if (ResourceStorageForester* forester = root.FindInChildren<ResourceStorageForester>(true)) {
        forester->_airDrop = loader._modelForestPack;
        // This point belongs to the forester, so it is not among the map's landing entries and
        // does not go through CheckClear.
        loader._landPos_Forester = forester->_pointForDrop;
    }

    const Data& plane = drops["plane"];
    plane.AllowOnly({"model", "speed", "height", "yaw", "between", "firstFlight", "tap", "amounts", "foodAmounts"});
    SceneObject& flights = holder.AddChild("flights");
    FlyManager& planes = flights.Add<FlyManager>();
    // A pair of shortest and longest wait in seconds: [90, 180] means at least 90 and at most 180.
    const Vec2 between = plane["between"].Vector2();
    planes._minTimerSec = between.x;
    planes._maxTimerSec = between.y;
    if (between.x < 1 || between.y < between.x) plane["between"].Fail("the time between flights runs from 1 s up");
    planes._firstTimer = plane["firstFlight"].Int();
    // The plane goes under `holder` and not under `flights`, so switching the plane on and off
    // leaves the timer's object alone.
    planes._flyingaircraft = PutPlane(holder, plane, loader._modelCommon, loader._modelFood);
    planes._groundPosition = loader._landPos_Common;
    planes._groundPositionFood = loader._landPos_Food;
    planes._generateTable = PutTable(flights, "plane amounts", plane["amounts"], false);
    planes._generateTableFood = PutTable(flights, "plane food amounts", plane["foodAmounts"], false);
    registry._flyManager = planes;

    RewardManager& rewards = PutRewards(root, registry);
    // Needs the reward manager and the plane's manager, so both are made before it.
    const OfferPanel offer = PutOfferPanel(registry, rewards, planes, drops["callAPlane"]);
    RewardCallAPlane& callAPlane = *offer.callAPlane;
    // A called plane brings the same crates to the same points as a timed flight; only the amounts
    // come from tables of its own.
    callAPlane._airDrop = loader._modelCommon;
    callAPlane._airDropFood = loader._modelFood;
    callAPlane._spawnPosition = loader._landPos_Common;
    callAPlane._spawnPositionFood = loader._landPos_Food;
    // The tables are children of the offer's object and so live as long as it does.
    callAPlane._generateTable = PutTable(callAPlane.Object(), "offer amounts", drops["callAPlane"]["amounts"], true);
    callAPlane._generateTableFood =
        PutTable(callAPlane.Object(), "offer food amounts", drops["callAPlane"]["foodAmounts"], true);
}
