/*
 * Sets up what can be picked up on a map and the counters that show what was gathered. Each kind
 * of pickup becomes a template: a function that keeps its own copy of the data and builds a fresh
 * object whenever the spawner asks. The shared parts come from one builder, and each kind then
 * adds what is its own. The wallet's icons must be read before the counters are placed, since the
 * pills are drawn from them. The finished spawner, collector and energy counter are entered in the
 * registry and also returned together with the table and the loot counters.
 */
#include "scenes/Loot.h"

#include <string>

#include "economy/AutoCollect.h"
#include "economy/CharRewardTableRes.h"
#include "economy/CrystallGemsSpawner.h"
#include "economy/CurrencyLoot.h"
#include "economy/DroppedEnergy.h"
#include "economy/DroppedGem.h"
#include "economy/EconomyMarkers.h"
#include "economy/EnergyCounter.h"
#include "economy/GemMates.h"
#include "economy/HidableLootCounter.h"
#include "economy/Key.h"
#include "economy/LootCountersContainer.h"
#include "economy/LootSpawner.h"
#include "economy/Wallet.h"
#include "events/ChestRewardTable.h"
#include "frame/CrystalBob.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"

namespace {

constexpr Color kPillColor = Color::Hex(0x211840, 0.74f);
constexpr float kTop = 12;         // units from the top of the safe area
constexpr float kRow = 36;         // the height of a counter pill
constexpr float kHintLift = 2.2f;  // metres over the pickup

/// What every kind of pickup is made of, from its entry of the map's data.
struct PickupLook {
    std::string model;
    float radius;  // of the tap target, metres
    float mass;    // kilograms: the spawner's impulses are newton seconds
    float scale;   // of the model, so that it reads at the game's distance
    Color sparks;
    std::string target;
};

/// What the kinds share, read once: the templates run long after the data was read.
struct PickupShared {
    int lifetime;  // seconds, once the hint was shown
    float labelBase;
    float labelCoefficient;
};

// Mass and scale default to 1. The tap target's name is left empty for the caller to set, and the
// icon is allowed here but read by the callers that use it.
PickupLook ReadLook(const Data& entry) {
    entry.AllowOnly({"model", "radius", "mass", "scale", "sparks", "icon"});
    return {entry["model"].String(), entry["radius"].Float(),  entry.Float("mass", 1),
            entry.Float("scale", 1), entry["sparks"].Colour(), ""};
}

/// The parts of a pickup that all kinds share: the model, the tap target, the body, the sparks, the hint bubble and
/// the floating label.
template <class T>
T& BuildPickup(SceneObject& parent, const PickupLook& look, const std::string& name, const PickupShared& shared,
               bool thrown) {
    // Made hidden, and nothing in this function shows it, so the component's fields can be filled
    // before the pickup appears.
    SceneObject& object = parent.AddHiddenChild(name);
    SceneObject& model = object.AddChild("model");
    model.SetLocalScale(look.scale);
    model.Add<ModelRenderer>(look.model);
    T& pickup = object.Add<T>();
    pickup._model = model;
    // The sphere is raised by its own radius so that it rests on the object's origin: a radius of
    // 0.5 reaches from 0 to 1 metre above it.
    Collider& tap = object.Add<SphereCollider>(look.radius, Vec3{0, look.radius, 0}, false);
    tap.SetLayer(Layers::Index("clickable"));
    pickup._collider = tap;
    object.Add<TapTarget>(look.target);
    // A kind that is not thrown gets no body here and no amount label further down, so those
    // fields stay unset; the key is built this way. The test is made at run time, so every T still
    // needs the fields for the code to compile.
    if (thrown) {
        Body& body = object.Add<Body>();
        body._mass = look.mass;
        pickup._rb = body;
    }
    ParticleSettings sparks = ParticleSettings::Sparks();
    // A rate of 0 with a burst of 14 gives one puff of sparks instead of a steady stream.
    sparks.burst = 14;
    sparks.rate = 0;
    sparks.colour = look.sparks;
    pickup._particles = object.AddChild("sparks", {0, look.radius, 0}).template Add<ParticleEffect>(sparks);
    pickup._timerForHide = shared.lifetime;

    SceneObject& hint = object.AddChild("hint");
    // The pivot is at the middle of the lower edge, so the hint grows upwards from its lifted
    // point. The bubble, 48 high and centred at 30, fills 6 to 54 of the 60 units.
    hint.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{200, 60}, Vec2{0.5f, 0});
    hint.Add<Canvas>(0, true)._lift = Vec3{0, kHintLift, 0};
    pickup._hint = BuildPopUp(hint, "bubble", {0.5f, 0}, {0, 30}, {170, 48}, false);

    if (thrown) {
        // Twice the radius is the top of the tap sphere, so the amount floats just over the
        // pickup.
        SceneObject& label = object.AddChild("label", {0, look.radius * 2, 0});
        label.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{90, 40}, Vec2{0.5f});
        label.Add<Canvas>(1, true);
        SceneObject& amount = Filled(label, "amount");
        // The group starts at 0, so the amount is unseen until the pickup fades it in.
        pickup._counterGroup = amount.Add<Group>(0.f);
        // Despite its name this field takes the rectangle of the amount and not the canvas
        // component of its parent.
        pickup._canvas = amount.Get<UiRect>();
        pickup._counter = Label(amount, "", 26);
        pickup.baseCanvasScale = shared.labelBase;
        pickup.terrCoefCanvasScale = shared.labelCoefficient;
    }
    return pickup;
}

// The data is read now and the lambda captures copies, so the template doesn't depend on the entry
// still being there when a gem is dropped.
Template<DroppedGem> GemTemplate(const Data& entry, PickupShared shared, const std::string& name) {
    PickupLook look = ReadLook(entry);
    look.target = "world/gem";
    return [look, shared, name](SceneObject& parent) -> DroppedGem& {
        DroppedGem& gem = BuildPickup<DroppedGem>(parent, look, name, shared, true);
        // The sphere that finds neighbouring gems is on a child of its own because it needs
        // another layer than the tap sphere. With a radius of 0.5 it reaches 0.6, so two gems
        // whose centres are 1 metre apart, just touching, already overlap here.
        SceneObject& matesObject = gem.Object().AddChild("mates");
        GemMates& mates = matesObject.Add<GemMates>();
        // A little wider than the gem, so that gems lying against each other meet.
        Collider& touch = matesObject.Add<SphereCollider>(look.radius * 1.2f, Vec3{0, look.radius, 0}, true);
        touch.SetLayer(Layers::Index("pickup"));
        // Starts disabled, so a new gem doesn't look for its neighbours until this is switched on.
        touch.SetEnabled(false);
        mates._collider = touch;
        // The link goes both ways: the mates must know their gem, and the gem its mates.
        mates._gem = gem;
        gem._gemMates = mates;
        gem.Object().Add<CollectingGems>();
        return gem;
    };
}

// The four loot currencies share this one builder and differ in their data and in the type stored
// on the pickup. The icon is read outside the look because the gem, the energy and the key don't
// take theirs from it.
Template<CurrencyLoot> LootTemplate(const Data& entry, PickupShared shared, TypeCurrency type) {
    PickupLook look = ReadLook(entry);
    look.target = "world/loot";
    const std::string icon = entry["icon"].String();
    return [look, shared, type, icon](SceneObject& parent) -> CurrencyLoot& {
        CurrencyLoot& loot = BuildPickup<CurrencyLoot>(parent, look, "loot " + look.model, shared, true);
        loot._type = type;
        loot._icon = icon;
        return loot;
    };
}

// Half the row height as corner radius gives round ends. The icon fills 1 to 33 from the left and
// the amount starts at 35 for any width: at 82 it is centred at 55 and 40 wide, so it ends at 75,
// 7 before the edge.
SceneObject& Pill(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, float width,
                  const std::string& icon, Text** amount) {
    SceneObject& pill = Element(parent, name, anchor, position, {width, kRow});
    pill.Add<Panel>(PanelStyle::Flat(kPillColor, kRow / 2));
    Element(pill, "icon", {0, 0.5f}, {17, 0}, {32, 32}).Add<Image>(icon, 1.5f);
    Text& text = Label(Element(pill, "amount", {0, 0.5f}, {34 + (width - 40) / 2, 0}, {width - 42, 26}), "", 19);
    // A long number shrinks from 19 down to 14 at the least and stays on one line, since the pill
    // has no room for a second.
    text.SetShrinkToFit(14);
    text.SetWrap(false);
    *amount = &text;
    return pill;
}

/// The gems, keys and energy along the top, right of the territory.
EnergyCounter& PutTopCounters(const Hud& hud, const Wallet& wallet) {
    // From the territory's pill to the settings button.
    SceneObject& row = Element(*hud.root, "currencies", {0, 1}, {254, -kTop - 32}, {0, 0});
    // Each call of Pill overwrites this pointer, so it has to be stored in a counter before the
    // next pill is made.
    Text* amount = nullptr;
    // The row has no size, so the positions count from a single point. The pills cover 0 to 82, 86
    // to 144 and 148 to 216, with gaps of 4; a change of one width moves the centres of those
    // after it.
    SceneObject& gems = Pill(row, "gems counter", {0, 0.5f}, {41, 0}, 82, wallet._gemIcon, &amount);
    LootCounter& gemCounter = gems.Add<LootCounter>();
    gemCounter._type = TypeCurrency::Gems;
    gemCounter._amountText = *amount;
    SceneObject& keys = Pill(row, "keys counter", {0, 0.5f}, {86 + 29, 0}, 58, wallet._keyIcon, &amount);
    LootCounter& keyCounter = keys.Add<LootCounter>();
    keyCounter._type = TypeCurrency::Keys;
    keyCounter._amountText = *amount;
    SceneObject& energy = Pill(row, "energy counter", {0, 0.5f}, {148 + 34, 0}, 68, wallet._energyIcon, &amount);
    EnergyCounter& energyCounter = energy.Add<EnergyCounter>();
    energyCounter._balanceText = *amount;
    return energyCounter;
}

/// The loot currencies, each shown a while after it changes, and the toggle that shows them all, on the right
/// under the settings.
LootCountersContainer& PutLootCounters(const Hud& hud, const Wallet& wallet, const Data& counters) {
    counters.AllowOnly({"top", "showSeconds", "fadeSeconds"});
    // The column has no size either, so every anchor in it falls on the same point, the upper
    // right corner of the toggle.
    SceneObject& column = Element(*hud.root, "loot counters", {1, 1}, {-12, -counters["top"].Float()}, {0, 0});
    LootCountersContainer& container = column.Add<LootCountersContainer>();
    container._showDuration = counters["showSeconds"].Float();
    container._fadeDuration = counters["fadeSeconds"].Float();

    SceneObject& toggle = Element(column, "loot toggle", {0.5f, 0.5f}, {-28, -28}, {56, 56});
    Panel& face = toggle.Add<Panel>(PanelStyle::Button(Skins::kPurple, 16, true));
    toggle.Add<TapTarget>("hud/loot");
    Element(toggle, "icon", {0.5f, 0.5f}, {0, 2}, {36, 36}).Add<Image>("🎒", 1.5f);
    Button& button = toggle.Add<Button>();
    button._onClick.Add(&container, &LootCountersContainer::ShowAllCounters);
    container._button = face;
    // Taken from the face as it was built, so that returning to the default colour still matches
    // if the button's skin is changed.
    container._defaultButtonColor = face._style.top;
    container._tutorButtonColor = Skins::kOrange.top;
    Text& label = Label(Element(toggle, "label", {0.5f, 0}, {0, -4}, {64, 20}), "", 15);
    label.SetKey("Main/loot_counters");
    // The label, like the cursor below, starts switched off and is handed to the container, which
    // decides when to show it.
    label.Object().SetActive(false);
    container._buttonText = label;
    SceneObject& cursor = Element(toggle, "cursor", {0, 0}, {-10, -14}, {36, 36});
    cursor.Add<Image>("👆", 1.5f);
    cursor.SetActive(false);
    container._tutorCursor = cursor;
    // Centred 160 to the left and 190 wide, the tooltip ends at -65, 9 short of the toggle's left
    // edge at -56.
    PopUp& tooltip = BuildPopUp(column, "loot tooltip", {0.5f, 0.5f}, {-160, -28}, {190, 52}, false);
    tooltip._text->SetKey("Main/loot_counters_hint");
    container._buttonTooltip = tooltip.Object();

    // The pairs point at the wallet's own strings, so the wallet must have been read by now. They
    // are used in the loop below and not kept.
    const std::pair<TypeCurrency, const std::string*> loot[] = {{TypeCurrency::Res_Pills, &wallet._pillIcon},
                                                                {TypeCurrency::Res_Potion, &wallet._potionIcon},
                                                                {TypeCurrency::Res_Rune, &wallet._runeIcon},
                                                                {TypeCurrency::Res_Scroll, &wallet._scrollIcon}};
    // The toggle is 56 high, then come a gap of 8 and half a pill: the first centre is at -82.
    // Each step is 36 + 6, so the others are at -124, -166 and -208.
    float y = -56 - 8 - kRow / 2;
    for (const auto& [type, icon] : loot) {
        // The counter sits on the holder while the group sits on the pill inside it, so fading the
        // pill leaves the object with the counter as it is.
        SceneObject& holder = Element(column, "loot counter", {0.5f, 0.5f}, {-40, y}, {80, kRow});
        Text* amount = nullptr;
        SceneObject& pill = Pill(holder, "pill", {0.5f, 0.5f}, {0, 0}, 80, *icon, &amount);
        HidableLootCounter& counter = holder.Add<HidableLootCounter>();
        counter._type = type;
        counter._amountText = *amount;
        counter._container = pill.Add<Group>();
        container._lootCounters.push_back(counter);
        y -= kRow + 6;
    }
    return container;
}

// Must run before the counters are placed and before the spawner takes the gem's icon. The entry
// called "free" fills the field for the ads icon.
void ReadWallet(Wallet& wallet, const Data& data) {
    data.AllowOnly({"maxEnergy", "icons"});
    wallet._maxEnergyCount = data["maxEnergy"].Int();
    const Data& icons = data["icons"];
    icons.AllowOnly({"gems", "keys", "energy", "pills", "potion", "rune", "scroll", "free"});
    wallet._gemIcon = icons["gems"].String();
    wallet._keyIcon = icons["keys"].String();
    wallet._energyIcon = icons["energy"].String();
    wallet._pillIcon = icons["pills"].String();
    wallet._potionIcon = icons["potion"].String();
    wallet._runeIcon = icons["rune"].String();
    wallet._scrollIcon = icons["scroll"].String();
    wallet._adsIcon = icons["free"].String();
}

}  // namespace

// Rows are appended in the order of the data, so the first row serves level 1. Nothing is cleared
// first: a second call on the same table would add to it.
void ReadLootTable(CharRewardTableRes& table, const Data& rows) {
    for (const Data& row : rows.Items()) {
        row.AllowOnly({"chance", "value", "quantity", "time"});
        RewardRowChar read;
        read.Chance = row["chance"].Int();
        const std::vector<int> value = row["value"].Ints();
        const std::vector<int> quantity = row["quantity"].Ints();
        const Vec2 time = row["time"].Vector2();
        // The sizes are checked before the numbers are used; the lines below rely on Fail not
        // returning, as they index both lists.
        if (value.size() != 2 || quantity.size() != 2) row.Fail("value and quantity are two numbers each");
        if (value[0] > value[1]) row.Fail("the value range runs from low to high");
        read.ValueMin = value[0];
        read.ValueMax = value[1];
        read.QuantityItemsMin = quantity[0];
        read.QuantityItemsMax = quantity[1];
        read.TimeMin = time.x;
        read.TimeMax = time.y;
        table._rewardList.push_back(read);
    }
    if (table._rewardList.empty()) rows.Fail("the loot table needs a row");
}

LootWorld PutLoot(SceneObject& root, const Data& loot, const Hud& hud, InstanceCollection& registry, Wallet& wallet) {
    loot.AllowOnly(
        {"wallet", "pickups", "lifetime", "label", "cave", "delayForClick", "table", "crystalWave", "counters"});
    // Done first, because the spawner and the counters below copy their icons out of the wallet.
    ReadWallet(wallet, loot["wallet"]);
    const Data& pickups = loot["pickups"];
    pickups.AllowOnly({"gem", "gemLite", "key", "energy", "pills", "potion", "rune", "scroll"});

    // Passed by value into every template, so each of them carries its own copy.
    const PickupShared shared{loot["lifetime"].Int(), loot["label"]["base"].Float(),
                              loot["label"]["coefficient"].Float()};
    loot["label"].AllowOnly({"base", "coefficient"});

    // This object is both the parent under which the pickups are put and the home of the automatic
    // collector; the spawner is on a separate object and is given this one.
    SceneObject& parent = root.AddChild("loot");
    AutoCollect& autoCollect = parent.Add<AutoCollect>();
    autoCollect._delayForClick = loot["delayForClick"].Float();
    LootSpawner& spawner = root.AddChild("loot spawner").Add<LootSpawner>();
    spawner._lootParent = parent;
    spawner._gem = GemTemplate(pickups["gem"], shared, "gem");
    spawner._gemLite = GemTemplate(pickups["gemLite"], shared, "gem lite");
    // The look is read once, while the template is being made. A captured copy is constant inside
    // the lambda, so it is copied again before the tap target is named.
    spawner._energy = [look = ReadLook(pickups["energy"]), shared](SceneObject& at) -> DroppedEnergy& {
        PickupLook named = look;
        named.target = "world/energy";
        return BuildPickup<DroppedEnergy>(at, named, "energy", shared, true);
    };
    spawner._key = [look = ReadLook(pickups["key"]), shared](SceneObject& at) -> Key& {
        PickupLook named = look;
        named.target = "world/key";
        // The key is the one kind that is not thrown, so it has neither a body nor an amount
        // label.
        Key& key = BuildPickup<Key>(at, named, "key", shared, false);
        key._model->Add<KeyCurrencyModel>();
        return key;
    };
    spawner._res_Pills = LootTemplate(pickups["pills"], shared, TypeCurrency::Res_Pills);
    spawner._res_Potion = LootTemplate(pickups["potion"], shared, TypeCurrency::Res_Potion);
    spawner._res_Rune = LootTemplate(pickups["rune"], shared, TypeCurrency::Res_Rune);
    spawner._res_Scroll = LootTemplate(pickups["scroll"], shared, TypeCurrency::Res_Scroll);
    // Two opposite corners of the cave, in metres of the map.
    spawner._minCave = loot["cave"]["min"].Vector3();
    spawner._maxeCave = loot["cave"]["max"].Vector3();
    // The gem's icon comes from the wallet, while the four below come from the pickups' own
    // entries. The loot counters use the wallet's icons for those four, so a changed icon has to
    // be changed in both places.
    spawner.GemIcon = wallet._gemIcon;
    spawner._pillsIcon = pickups["pills"]["icon"].String();
    spawner._potionIcon = pickups["potion"]["icon"].String();
    spawner._runeIcon = pickups["rune"]["icon"].String();
    spawner._scrollIcon = pickups["scroll"]["icon"].String();

    // The chests, the cave and the party sites take this table when they come.
    CharRewardTableRes& table = root.AddChild("loot table").Add<CharRewardTableRes>();
    ReadLootTable(table, loot["table"]);

    const Data& wave = loot["crystalWave"];
    wave.AllowOnly({"at"});
    // One object serves as the spawner, the holder of its reward table and the point where the
    // gems appear.
    SceneObject& crystal = root.AddChild("crystal gem wave", wave["at"].Vector3());
    CrystallGemsSpawner& gems = crystal.Add<CrystallGemsSpawner>();
    gems._rewardTable = crystal.Add<ChestRewardTable>();
    gems._spawnPoint = crystal;

    EnergyCounter& energy = PutTopCounters(hud, wallet);
    LootCountersContainer& counters = PutLootCounters(hud, wallet, loot["counters"]);

    // The registry keeps plain pointers to components of the scene, which the scene's objects own;
    // they are good for as long as those objects exist.
    registry._lootSpawner = &spawner;
    registry._autoCollect = &autoCollect;
    registry._energyCounter = &energy;
    return {spawner, autoCollect, table, energy, counters};
}
