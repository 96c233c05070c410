/*
 * Builds the three event sites of a map, the cave, the party and the excavation, from the map's
 * entry for each (place, yaw, days) and a shared layout file (model, tap box, points, timings).
 * PutExplorers hands each kind to its own builder, which first has PutSite make the common object
 * with its model component, then adds the explorer component, effects and loot, and links the
 * explorer into the model. KeepExplorerGroundsClear works from the same two sources without any
 * scene object, turning the layouts into world circles. Ranges, counts and keys are checked while
 * reading, and a wrong one is reported through Fail on the data entry concerned.
 */
#include "scenes/Explorers.h"

#include <string>
#include <vector>

#include "economy/CharRewardTableRes.h"
#include "economy/CollectableResource.h"
#include "events/CaveExplorer.h"
#include "events/ChestRewardTable.h"
#include "events/ExcavationExplorer.h"
#include "events/ExploredObjectClickable.h"
#include "events/ExploredObjectView.h"
#include "events/ExploredSaving.h"
#include "events/ExplorerObjectModel.h"
#include "events/InteractiveEventsContainer.h"
#include "events/PartyExplorer.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Glow.h"
#include "platform/render/Light.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Effects.h"
#include "scenes/Elements.h"
#include "scenes/Gathering.h"
#include "scenes/Loot.h"

namespace {

constexpr const char* kLayout = "events/explorers.yaml";
constexpr const char* kTapHintKey = "Events/Explorer_Tap";
constexpr Vec2 kSignSize{230, 96};     // interface units
constexpr Vec2 kDayPillSize{150, 40};  // the closed site's day
constexpr Vec2 kHintSize{220, 52};     // the open site's tap hint
// Measured from the torch's foot, since the flame is a child of the torch.
constexpr float kTorchFlameHeight = 1.85f;
constexpr float kTorchFlameScale = 0.22f;
constexpr Color kTorchGlow = Color::Hex(0xFF9A3A);
constexpr Color kFireGlow = Color::Hex(0xFF6A1A);
constexpr float kStandClear = 1.2f;  // metres of clear ground that the scenery leaves round a point of the band
// The sites stand out of the first light, yet the band's outings there are to be seen: the mist veils them as little
// as the pier and the chests.
constexpr float kMistOnSites = 0.3f;

// The second number of a layout pair is z, not height: {3, 5} becomes (3, 0, 5).
Vec3 OnGround(Vec2 at, float height = 0) { return {at.x, height, at.y}; }

/// A point of the site at `local`, facing `face` (both in the site's frame).
Point& PutPoint(SceneObject& site, const std::string& name, Vec2 local, SceneObject& face) {
    // The point is a child of the site, so it turns and moves with it and `local` needs no
    // conversion here.
    Point& point = site.AddChild(name, OnGround(local)).Add<Point>();
    point._lookAtPoint = &face;
    return point;
}

// Names are numbered from 0 by the points gathered so far: "start point 0", "start point 1". The
// site owns the objects; the vector holds only references to them.
std::vector<Ref<Point>> PutPoints(SceneObject& site, const std::string& name, const Data& list, SceneObject& face) {
    std::vector<Ref<Point>> points;
    for (const Data& at : list.Items()) {
        points.emplace_back(&PutPoint(site, name + " " + std::to_string(points.size()), at.Vector2(), face));
    }
    if (points.empty()) list.Fail("a site needs at least one point here");
    return points;
}

/// Where a point of a site's layout lies in the world.
Vec3 ToWorld(const Data& place, Vec2 local) {
    // Turn first, then shift, as PutSite does with the object's rotation and position; change one
    // and the kept ground no longer lies under the site. With yaw 0, a place at [10, -4] and a
    // local [2, 1] give (12, 0, -3).
    return OnGround(place["at"].Vector2()) + Yaw(place["yaw"].Float()) * OnGround(local);
}

/// The site's footprint, in the world: the band walks round its circles, and the scenery keeps off the ground that
/// the model covers and off every point where the band stands.
void AddFootprint(const Data& place, const Data& layout, Footprints& footprints) {
    for (const Data& circle : layout["footprint"].Items()) {
        const std::vector<float> c = circle.Floats();
        // The size is tested first, so that c[2] is read only when it exists. A radius of 0 is
        // refused too.
        if (c.size() != 3 || c[2] <= 0) circle.Fail("a footprint circle is [x, z, radius]");
        const Vec3 at = ToWorld(place, {c[0], c[1]});
        // Only the centre goes through ToWorld: a turn and a shift leave the radius as it is.
        footprints.circles.push_back({{at.x, at.z}, c[2]});
    }
    const Vec3 centre = ToWorld(place, Vec2{0});
    footprints.keepClear.push_back({{centre.x, centre.z}, layout["clear"].Float()});
    // Only the cave's layout may have "torches", so a list that is not found counts as empty
    // instead of as an error.
    for (const char* list : {"start", "assemble", "torches"}) {
        const Data* points = layout.Find(list);
        for (const Data& point : points ? points->Items() : std::vector<Data>{}) {
            const Vec3 at = ToWorld(place, point.Vector2());
            footprints.keepClear.push_back({{at.x, at.z}, kStandClear});
        }
    }
}

// `name` serves both as the object's name and as the key of the effect's settings. With `shown`
// false the object starts inactive, and callers keep the object rather than the effect, to have
// something to switch.
ParticleEffect& PutEffect(SceneObject& parent, const std::string& name, Vec3 at, bool shown) {
    SceneObject& object = parent.AddChild(name, at);
    ParticleEffect& effect = object.Add<ParticleEffect>(Effect(name), true);
    object.SetActive(shown);
    return effect;
}

/// The sign over a site: its opening day in a pill while it is closed, the tap hint in a bubble while it is open.
ExploredObjectView& PutSign(SceneObject& site, float lift) {
    SceneObject& sign = site.AddChild("sign");
    sign.Add<UiRect>(Vec2{0.5f}, Vec2{0}, kSignSize, Vec2{0.5f, 0});
    sign.Add<Canvas>(0, true)._lift = Vec3{0, lift, 0};
    ExploredObjectView& view = sign.Add<ExploredObjectView>();

    // The heights come from the sizes: 40 / 2 = 20 for the day pill, and 52 / 2 + 20 = 46 for the
    // hint below.
    SceneObject& counter = Element(sign, "day", {0.5f, 0}, {0, kDayPillSize.y / 2}, kDayPillSize);
    counter.Add<Panel>(PanelStyle::Pill())._catchesTouches = false;
    view._numDay = Label(Filled(counter, "text", 6), "", 19);
    view._counter = counter;

    SceneObject& hint = Element(sign, "hint", {0.5f, 0}, {0, kHintSize.y / 2 + 20}, kHintSize);
    hint.Add<Panel>(PanelStyle::Bubble());
    Text& text = Label(Filled(hint, "text", 9), "", 18, kPageText, false);
    text.SetKey(kTapHintKey);
    // The sign starts in its closed look: the day pill is left active and the hint is off.
    hint.SetActive(false);
    view._toolTip = hint;
    return view;
}

/// A site's object at its place, turned by its yaw: the model, the tap target, the model and its saving, the sign,
/// and its points. The kind's own parts come after.
ExplorerObjectModel& PutSite(SceneObject& parent, const std::string& name, const Data& place, const Data& layout,
                             float signLift) {
    // Only the map's keys are checked here. The layout's keys differ from kind to kind, so each
    // builder checks its own before it calls this.
    place.AllowOnly({"id", "at", "yaw", "firstDay", "period"});
    SceneObject& site = parent.AddChild(name, OnGround(place["at"].Vector2()));
    site.SetLocalRotation(Yaw(place["yaw"].Float()));
    // The mesh has a child of its own so that modelScale, 1 if absent, resizes nothing else: the
    // tap box, points and sign hang on the unscaled site and keep their metres.
    SceneObject& look = site.AddChild("model");
    look.SetLocalScale(layout.Float("modelScale", 1));
    look.Add<ModelRenderer>(layout["model"].String(), ModelRenderer::Recolour{}, true)._mist = kMistOnSites;

    BoxCollider& box = site.Add<BoxCollider>(layout["tap"].Vector3(), layout["tapCentre"].Vector3());
    box.SetLayer(Layers::Index("clickable"));
    // The name also makes the tap ids: "world/cave" for the site and "world/cave_hint" for its
    // bubble.
    site.Add<TapTarget>("world/" + name);
    ExplorerObjectModel& model = site.Add<ExplorerObjectModel>();
    model._id = place["id"].String();
    model._firstDay = place["firstDay"].Int();
    if (model._firstDay < 2) place["firstDay"].Fail("a site opens on day 2 at the earliest, once the band has settled");
    model._periodDay = place["period"].Int();
    if (model._periodDay < 1) place["period"].Fail("a site reopens a day later at the earliest");
    // In seconds. It must be set before PutSite returns, because PutCave measures its gem waves
    // against it.
    model._durationEvent = layout["duration"].Int();
    if (model._durationEvent < 1) layout["duration"].Fail("a show lasts a second at least");
    model._cliclableCollider = box;
    model._saving = site.Add<ExploredSaving>();

    // Those at the start points look at this spot, while those at the assemble points look at the
    // site's own origin, hence the different last arguments below.
    SceneObject& face = site.AddChild("face", OnGround(layout["face"].Vector2()));
    model._startEventPoints = PutPoints(site, "start point", layout["start"], face);
    model._assembleEventPoints = PutPoints(site, "assemble point", layout["assemble"], site);

    // The sign has to exist before the hint's relay and button are added further down, as PutSign
    // is what fills view._toolTip.
    ExploredObjectView& view = PutSign(site, signLift);
    view._touchFX = &PutEffect(site, "site motes", Vec3{0, 0.6f, 0}, false).Object();
    model._view = view;
    // A tap on the open site's hint bubble is a tap on the site.
    ExploredObjectClickable& relay = view._toolTip->Add<ExploredObjectClickable>();
    view._toolTip->Add<Button>()._onClick.Add(&relay, &ExploredObjectClickable::Send);
    view._toolTip->Add<TapTarget>("world/" + name + "_hint");
    // Last link of the chain: the button's click calls the relay's Send, and what listens on
    // SentToEvent is the model's InitEvent. The relay itself knows nothing of the site.
    relay.SentToEvent.Add(&model, &ExplorerObjectModel::InitEvent);
    return model;
}

// Each site gets its own loot component, though all three are read from the same table.
CharRewardTableRes& PutLoot(SceneObject& site, const Data& lootTable) {
    CharRewardTableRes& loot = site.Add<CharRewardTableRes>();
    ReadLootTable(loot, lootTable);
    return loot;
}

/// The rows of a show's finds, one for each territory level from 1.
std::vector<RewardPartyRow> ReadFinds(const Data& rows, bool withTimer) {
    // With `withTimer` (the party) a row holds a value and a timer; without it (the excavation) a
    // timer is refused as an unknown key and the entry's timer fields are left untouched.
    std::vector<RewardPartyRow> read;
    for (const Data& row : rows.Items()) {
        if (withTimer) {
            row.AllowOnly({"value", "timer"});
        } else {
            row.AllowOnly({"value"});
        }
        // The reference points into the vector and is good only until the next row is added, so
        // the entry is filled within this pass.
        RewardPartyRow& entry = read.emplace_back();
        const Vec2 value = row["value"].Vector2();
        // The cast drops fractions before the check below: [2.9, 4.5] reads as 2 to 4, and [0.5,
        // 3] is refused because its low end becomes 0. Equal ends are allowed and give a fixed
        // worth.
        entry.MinValueGem = static_cast<int>(value.x);
        entry.MaxValueGem = static_cast<int>(value.y);
        if (entry.MinValueGem < 1 || entry.MaxValueGem < entry.MinValueGem)
            row["value"].Fail("a find is worth 1 or more");
        if (withTimer) {
            const Vec2 timer = row["timer"].Vector2();
            entry.MinRandomTimer = timer.x;
            entry.MaxRandomTimer = timer.y;
            if (timer.x <= 0 || timer.y < timer.x) row["timer"].Fail("a dancer's pause runs from low to high");
        }
    }
    // These rows carry no level number, so their order is the level: the first row is level 1, the
    // last level 10.
    if (read.size() != 10) rows.Fail("one row for each territory level, 1 to 10");
    return read;
}

std::vector<RewardChestRow> ReadGemWaves(const Data& rows) {
    std::vector<RewardChestRow> read;
    for (const Data& row : rows.Items()) {
        row.AllowOnly({"lvl", "reward", "gems"});
        RewardChestRow& entry = read.emplace_back();
        entry.LVL = row["lvl"].Int();
        entry.Reward = row["reward"].Vector2();
        entry.Gems = row["gems"].Vector2();
        // The entry is already in the vector, so size() is this row's place counted from 1: the
        // third row must say lvl 3. A gap, a repeat or a swapped pair of levels fails here.
        if (entry.LVL != static_cast<int>(read.size())) row["lvl"].Fail("one row for each level, from 1 up");
        if (entry.Gems.x < 1 || entry.Reward.x < entry.Gems.x) row.Fail("each pickup of a wave is worth a gem or more");
    }
    if (read.size() != 10) rows.Fail("one row for each territory level, 1 to 10");
    return read;
}

// Zero and equal ends pass: [2, 2] is a fixed value, while [3, 2] and [-1, 2] are refused. The
// dancers' timer in ReadFinds has a check of its own because its low end must be above 0.
Vec2 Range(const Data& range) {
    const Vec2 read = range.Vector2();
    if (read.x < 0 || read.y < read.x) range.Fail("a range runs from low to high");
    return read;
}

void PutCave(SceneObject& parent, const Data& place, const Data& layout, const Data& lootTable, float signLift) {
    layout.AllowOnly({"model", "tap", "clear", "tapCentre", "footprint", "start", "face", "assemble", "torches",
                      "mouth", "emojiEnd", "duration", "period", "waves", "emojiPause", "lootPause", "gems"});
    ExplorerObjectModel& model = PutSite(parent, "cave", place, layout, signLift);
    SceneObject& site = model.Object();
    CaveExplorer& cave = site.Add<CaveExplorer>();
    cave.EventType = InteractiveEvent::Cave;
    model._explorer = cave;

    // Emojis and gems share this one spawn point, and the glints hang on it at no offset, so
    // moving "mouth" in the layout moves all three.
    SceneObject& mouth = site.AddChild("mouth", layout["mouth"].Vector3());
    cave._emojiSpawnPoint = mouth;
    cave._gemSpawnPoint = mouth;
    cave._endEmojiPoint = site.AddChild("emoji end", layout["emojiEnd"].Vector3());
    cave._particleSword = PutEffect(mouth, "cave glints", Vec3{0}, false).Object();
    // The firework stands 3 metres above the spot where the emojis end, and follows it when the
    // layout changes.
    cave._particleFirework =
        PutEffect(site, "firework blue", layout["emojiEnd"].Vector3() + Vec3{0, 3, 0}, false).Object();
    int index = 0;
    for (const Data& at : layout["torches"].Items()) {
        SceneObject& torch = site.AddChild("torch " + std::to_string(index++), OnGround(at.Vector2()));
        torch.Add<ModelRenderer>("cave_torch", ModelRenderer::Recolour{}, true)._mist = kMistOnSites;
        SceneObject& flame = torch.AddChild("flame", Vec3{0, kTorchFlameHeight, 0});
        flame.SetLocalScale(kTorchFlameScale);
        flame.Add<ModelRenderer>("fire")._mist = kMistOnSites;
        Light::Torch(flame);
        flame.Add<Glow>(1.4f, kTorchGlow, 0.35f);
        // Fire model, light and glow sit on one object, so a single switch lights or darkens them
        // all. The cave is given the flames, not the torches, whose posts stay visible.
        flame.SetActive(false);
        cave._torchLights.emplace_back(&flame);
    }
    const int period = layout["period"].Int();
    const int waves = layout["waves"].Int();
    // Both numbers are tested before the product, or two negative ones could multiply into a
    // passing value. Waves may fill the show exactly: 3 waves 10 seconds apart need a duration of
    // 30 or more.
    if (period < 1 || waves < 1 || period * waves > model._durationEvent) {
        layout["waves"].Fail("the gem waves come within the show");
    }
    cave._periodRewardEvent = period;
    cave._waves = waves;
    const Vec2 emojiPause = Range(layout["emojiPause"]);
    cave._minperiod = emojiPause.x;
    cave._maxPeriod = emojiPause.y;
    cave._timerForLootChar = Range(layout["lootPause"]);
    ChestRewardTable& gems = site.Add<ChestRewardTable>();
    gems._rows = ReadGemWaves(layout["gems"]);
    cave._rewardTable = gems;
    cave._charTableLoot = PutLoot(site, lootTable);
}

// No modelScale is among the allowed keys, here or for the cave, so both models are drawn at scale
// 1.
void PutParty(SceneObject& parent, const Data& place, const Data& layout, const Data& lootTable, float signLift) {
    layout.AllowOnly({"model", "tap", "clear", "tapCentre", "footprint", "start", "face", "assemble", "fire",
                      "fireworks", "duration", "chanceGem", "finds"});
    ExplorerObjectModel& model = PutSite(parent, "party", place, layout, signLift);
    SceneObject& site = model.Object();
    PartyExplorer& party = site.Add<PartyExplorer>();
    party.EventType = InteractiveEvent::Party;
    model._explorer = party;

    SceneObject& fire = site.AddChild("bonfire", layout["fire"].Vector3());
    fire.SetLocalScale(0.7f);
    fire.Add<ModelRenderer>("fire")._mist = kMistOnSites;
    Light::Fire(fire);
    fire.Add<Glow>(2.2f, kFireGlow, 0.25f);
    // A child of the scaled fire, so its height shrinks too: 1.6 x 0.7 puts the sparks 1.12 metres
    // above the fire's foot. They also go on and off with it.
    fire.AddChild("sparks", Vec3{0, 1.6f, 0}).Add<ParticleEffect>(ParticleSettings::Sparks(), true);
    fire.SetActive(false);
    party._bonfire = fire;
    party._firework = PutEffect(site, "firework", layout["fireworks"].Vector3(), false).Object();
    party._chanceGem = layout["chanceGem"].Int();
    party._rewardPartyRows = ReadFinds(layout["finds"], true);
    party._charLoot = PutLoot(site, lootTable);
}

void PutExcavation(SceneObject& parent, const Data& place, const Data& layout, const Data& lootTable, float signLift) {
    layout.AllowOnly({"model", "modelScale", "tap", "clear", "tapCentre", "footprint", "start", "face", "assemble",
                      "duration", "chanceGem", "dig", "findBefore", "finds"});
    ExplorerObjectModel& model = PutSite(parent, "excavation", place, layout, signLift);
    SceneObject& site = model.Object();
    ExcavationExplorer& dig = site.Add<ExcavationExplorer>();
    dig.EventType = InteractiveEvent::Excavations;
    model._explorer = dig;
    dig._mixMaxTimeAction = Range(layout["dig"]);
    dig._mixMaxTimeSpawnGem = Range(layout["findBefore"]);
    // The latest find is held against the shortest dig, so whichever values are drawn from the two
    // ranges, the find comes first. With digs of [4, 6], finds at [1, 3] pass and [1, 4] fails.
    if (dig._mixMaxTimeSpawnGem.y >= dig._mixMaxTimeAction.x) layout["findBefore"].Fail("a find comes within its dig");
    dig._chanceGem = layout["chanceGem"].Int();
    dig._rewardRows = ReadFinds(layout["finds"], false);
    dig._charLoot = PutLoot(site, lootTable);
}

}  // namespace

// Adds to what `footprints` already holds. The map's set of site kinds is checked here, the layout
// file's in PutExplorers.
void KeepExplorerGroundsClear(const Data& sites, Footprints& footprints) {
    sites.AllowOnly({"cave", "party", "excavation"});
    const Data& layouts = Content::Load(kLayout);
    for (const char* kind : {"cave", "party", "excavation"}) AddFootprint(sites[kind], layouts[kind], footprints);
}

InteractiveEventsContainer& PutExplorers(SceneObject& root, const Data& sites, const Data& lootTable,
                                         InstanceCollection& registry) {
    const Data& layouts = Content::Load(kLayout);
    layouts.AllowOnly({"sign", "cave", "party", "excavation"});
    // One lift for the signs of all three sites, in the layout file beside the kinds.
    const float signLift = layouts["sign"]["lift"].Float();
    SceneObject& object = root.AddChild("explorers");
    PutCave(object, sites["cave"], layouts["cave"], lootTable, signLift);
    PutParty(object, sites["party"], layouts["party"], lootTable, signLift);
    PutExcavation(object, sites["excavation"], layouts["excavation"], lootTable, signLift);
    // Added once the three sites hang under the same object, then entered in the registry, through
    // which others can reach it.
    InteractiveEventsContainer& container = object.Add<InteractiveEventsContainer>();
    registry._interactiveEventsContainer = container;
    return container;
}
