/*
 * Checks the pets' content table and builds the map's pets from it: cages, walking pets, their
 * shop cards and the pet offer. PutPets reads all the rows before it puts anything, then makes
 * each cage, hangs its pet on it, and lastly builds the shop cards, which find their pet through
 * the cage. The map gives places and turns, while the table gives thresholds, speeds, waits,
 * levels and gems; the pet's id joins the two. The small builders mostly wire components to each
 * other by their fields, so an object has to exist before the one that refers to it.
 */
#include "scenes/Pets.h"

#include <algorithm>
#include <set>
#include <string>

#include "events/CageModel.h"
#include "events/LevelPet.h"
#include "events/LvlExpTable.h"
#include "events/PetAdsBtn.h"
#include "events/PetAnimator.h"
#include "events/PetMoving.h"
#include "events/PetOffer.h"
#include "events/PetSpawnGems.h"
#include "events/PetViewShop.h"
#include "events/PetViewShopFeed.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PopUp.h"
#include "platform/animation/Animator.h"
#include "platform/core/Content.h"
#include "platform/core/Format.h"
#include "platform/input/TapTarget.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Icons.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Effects.h"
#include "scenes/Elements.h"
#include "scenes/Gathering.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"
#include "scenes/ShopWindow.h"
#include "services/DialogCraft.h"
#include "services/RewardManager.h"
#include "services/Shop.h"
#include "services/ShopBalance.h"

namespace {

constexpr const char* kContent = "events/pets.yaml";
constexpr int kPetCount = 4;
constexpr int kLowestFirstThreshold = 3;         // watched ads: the first cage asks for more than a couple
constexpr int kTutorialAdvice = 0;               // the first pet's tutorial
constexpr int kBridgeAdvice = 7;                 // the finished bridge's
constexpr float kCageClearRadius = 2.2f;         // metres kept free of scenery round a cage
constexpr float kWayPointClearRadius = 1;        // and round each of the pet's way points
constexpr Vec3 kDoorHinge{-0.9f, 0.24f, 1.02f};  // metres, on the cage's front left post
constexpr float kCounterLift = 2.9f;             // metres over the cage's foot
constexpr float kPetTapHeight = 1.6f;            // metres: a box round the pet that a thumb can hit
constexpr float kPetTapWidth = 1.8f;
constexpr float kIconLift = 1.9f;  // metres: the gem bubble over the pet
constexpr Vec2 kOfferSize{460, 470};
constexpr Vec2 kCardSize{468, 150};
constexpr float kCardGap = 12;
constexpr int kCardPicturePixels = 192;
constexpr Vec2 kAdsRowSize{468, 84};
constexpr Vec2 kAdsButtonSize{300, 60};
constexpr const char* kAdsLimitKey = "pet_btn_ads";
constexpr const char* kAdsPlacement = "btn_pet_ads";

// A map point has two numbers, and the second becomes depth, not height: {3, -5} stands at {3, 0,
// -5}.
Vec3 OnGround(Vec2 at) { return {at.x, 0, at.y}; }
// The model, its animation clips and the picture on the shop card are all looked up by this one
// name, for instance "pet_2", so the three have to be named alike in the content.
std::string PetModel(int id) { return Format("pet_{0}", id); }

/// One pet's rows of content/events/pets.yaml.
struct PetRows {
    // Also the row's index in the table: ReadPets takes ids only in order from 0, so PutPets can
    // pick a row by the map's id.
    int id = 0;
    int advice = 0;
    // Watched ads the cage asks for; it becomes the cage's _maxAds and has to rise from pet to
    // pet.
    int maxAds = 0;
    float speed = 1.5f;
    // Least and most wait before a gem offer, passed on as the two ends of the spawn timer.
    Vec2 offerWait{20, 40};
    LvlExpTable levels;
    // One table for each level in `levels`, in level order, which ReadGems enforces.
    std::vector<GemTable> gems;
};

// Turns a list of steps into numbered levels, the number coming from the place in the list. [0,
// 10, 25] gives level 1 with 0, level 2 with 10 and level 3 with 25. Each later step needs only to
// be above 0, so [0, 20, 10] passes too: the steps aren't required to rise.
LvlExpTable ReadLevels(const Data& list) {
    std::vector<LvlExp> rows;
    for (const Data& step : list.Items()) {
        const int need = step.Int();
        if (rows.empty() && need != 0) step.Fail("level 1 is where a pet starts: its step is 0");
        if (!rows.empty() && need <= 0) step.Fail("a later level's step is above 0");
        // The size is read before the row goes in, so the first row gets level 1.
        rows.push_back({static_cast<int>(rows.size()) + 1, need, 0});
    }
    if (rows.size() < 2) list.Fail("a pet has two levels at least");
    return LvlExpTable{std::move(rows)};
}

// Reads the gem rows, numbering them from level 1 by their order. `levels` is the pet's count of
// levels, so a level added to the table needs a gem row as well.
std::vector<GemTable> ReadGems(const Data& list, int levels) {
    std::vector<GemTable> rows;
    for (const Data& row : list.Items()) {
        row.AllowOnly({"reward", "piles", "bonus"});
        GemTable gems;
        gems.SetLevelID(static_cast<int>(rows.size()) + 1);
        gems.Reward = row["reward"].Vector2();
        gems.Gems = row["piles"].Vector2();
        gems.Percent = row["bonus"].String();
        // This comes before the reward check, which relies on the piles being a proper range.
        if (gems.Gems.x < 1 || gems.Gems.y < gems.Gems.x) row["piles"].Fail("piles run from 1 up");
        // With piles [2, 4] a reward of [4, 9] passes, while [3, 9] fails: a total of 3 can't give
        // four piles a gem each.
        if (gems.Reward.x < gems.Gems.y || gems.Reward.y < gems.Reward.x) {
            row["reward"].Fail("the least total covers the most piles, and the most is no less than the least");
        }
        rows.push_back(gems);
    }
    if (static_cast<int>(rows.size()) != levels) list.Fail("one gem row for each level");
    return rows;
}

/// The pets' table, checked: ids 0 to 3 in order, rising cage thresholds from above 2, distinct advice ids from 1 to 9
/// but not the bridge's, each one on the advice list.
std::vector<PetRows> ReadPets(const Data& list, DialogCraft& advice) {
    std::vector<PetRows> pets;
    std::set<int> advices;
    for (const Data& row : list.Items()) {
        row.AllowOnly({"id", "advice", "maxAds", "speed", "offerWait", "levels", "gems"});
        PetRows pet;
        pet.id = row["id"].Int();
        if (pet.id != static_cast<int>(pets.size())) row["id"].Fail("pets are numbered from 0 in order");
        pet.advice = row["advice"].Int();
        // The order of the tests matters: the id is inserted only once the range and the bridge's
        // number are ruled out, and an insert that finds the id already there reports false, which
        // is how a duplicate is caught.
        if (pet.advice < 1 || pet.advice > 9 || pet.advice == kBridgeAdvice || !advices.insert(pet.advice).second) {
            row["advice"].Fail("a pet's advice is its own, from 1 to 9 and not 7");
        }
        if (!advice.GetViewById(pet.advice)) row["advice"].Fail("no such advice in the list");
        pet.maxAds = row["maxAds"].Int();
        // The list still ends with the pet before this one, so its threshold sets the floor. If
        // the first cage asks for 5 ads, the second has to ask for 6 or more; equal thresholds
        // fail.
        const int floor = pets.empty() ? kLowestFirstThreshold : pets.back().maxAds + 1;
        if (pet.maxAds < floor) row["maxAds"].Fail(Format("the threshold is at least {0}", floor));
        pet.speed = row["speed"].Float();
        pet.offerWait = row["offerWait"].Vector2();
        if (pet.offerWait.x <= 0 || pet.offerWait.y < pet.offerWait.x) row["offerWait"].Fail("a wait is [least, most]");
        pet.levels = ReadLevels(row["levels"]);
        // The levels have to be read first, since their number is what the gem rows are counted
        // against.
        pet.gems = ReadGems(row["gems"], pet.levels.MaxLvl());
        pets.push_back(std::move(pet));
    }
    if (static_cast<int>(pets.size()) != kPetCount) list.Fail("the island has four pets");
    // The rows can't name advice 0, as theirs starts at 1, so the loop never checks it and it
    // needs a look of its own.
    if (!advice.GetViewById(kTutorialAdvice)) list.Fail("the pet tutorial's advice is missing");
    return pets;
}

// `name` serves both as the child's name and as the key of the effect. The object is left
// inactive, so the effect doesn't show when the map is built.
ParticleEffect& PutEffect(SceneObject& parent, const std::string& name, Vec3 at) {
    SceneObject& object = parent.AddChild(name, at);
    ParticleEffect& effect = object.Add<ParticleEffect>(Effect(name));
    object.SetActive(false);
    return effect;
}

/// The count of watched ads over the cage, on a world canvas.
void PutCounter(SceneObject& view, CageView& cage) {
    SceneObject& display = view.AddChild("counter");
    display.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{124, 46}, Vec2{0.5f, 0});
    display.Add<Canvas>(0, true)._lift = Vec3{0, kCounterLift, 0};
    SceneObject& pill = Filled(display, "pill");
    // The pill is only for show and lets touches through, so that it doesn't take a tap meant for
    // what lies behind it.
    pill.Add<Panel>(PanelStyle::Pill())._catchesTouches = false;
    SceneObject& icon = Element(pill, "icon", {0, 0.5f}, {24, 0}, {32, 32});
    icon.Add<Image>("🎬", 1.5f);
    cage._icon = icon;
    Text& count = Label(Element(pill, "count", {0, 0.5f}, {80, 0}, {76, 36}), "", 22);
    cage._counter = count;
    cage._counterBlock = display;
}

// Builds the cage without its pet: `_pet` stays unset here and PutPets fills it in right after.
// The yaw turns the outer object, so the door's hinge and the effects are given in the cage's own
// frame and turn with it.
CageModel& PutCage(SceneObject& holder, const Data& place, const PetRows& rows) {
    SceneObject& object = holder.AddChild(Format("cage {0}", rows.id), OnGround(place["cage"].Vector2()));
    object.SetRotation(Yaw(place["yaw"].Float()));
    CageModel& cage = object.Add<CageModel>();
    cage._maxAds = rows.maxAds;

    // The floor hangs on the outer object beside the view, not under it, so hiding or moving the
    // view leaves the floor where it is. The door and the counter sit under the view and go with
    // it.
    object.AddChild("floor").Add<ModelRenderer>("cage_floor");

    SceneObject& viewObject = object.AddChild("cage");
    viewObject.Add<ModelRenderer>("cage");
    CageView& view = viewObject.Add<CageView>();
    SceneObject& door = viewObject.AddChild("door", kDoorHinge);
    door.Add<ModelRenderer>("cage_door");
    view._cageDoor = door;
    PutCounter(viewObject, view);
    cage._cageView = view;
    cage._particleFirework = PutEffect(object, "pet firework", Vec3{0, 2.4f, 0});
    cage._particleCloud = PutEffect(object, "pet cloud", Vec3{0, 0.8f, 0});
    return cage;
}

/// The gem bubble over the pet and the tutorial's tooltip, on a world canvas that faces the camera.
void PutPetCanvas(SceneObject& pet, PetSpawnGems& gems, PetMoving& moving) {
    SceneObject& display = pet.AddChild("bubble");
    display.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{220, 130}, Vec2{0.5f, 0});
    display.Add<Canvas>(0, true)._lift = Vec3{0, kIconLift, 0};
    SceneObject& icon = Element(display, "gem", {0.5f, 0}, {0, 30}, {60, 60});
    icon.Add<Panel>(PanelStyle::Bubble())._catchesTouches = false;
    Filled(icon, "icon", 9).Add<Image>("💎", 1.5f);
    // The bubble starts hidden, and PetSpawnGems gets it to show when there is an offer. The
    // tooltip sits higher on the same canvas and belongs to PetMoving.
    icon.SetActive(false);
    gems._icon = icon;
    moving._toolTip = BuildPopUp(display, "tooltip", {0.5f, 0}, {0, 100}, {200, 50}, false);
}

// Puts the pet on its cage's spot with the cage's yaw, and switches it off before the components
// go on, so nothing runs while their fields are still half set. The components refer to each
// other, which sets the order: the agent and the gems come before the walk, and the walk before
// the clips.
LevelPet& PutPet(SceneObject& holder, const Data& place, const PetRows& rows) {
    const std::string model = PetModel(rows.id);
    SceneObject& pet = holder.AddChild(Format("pet {0}", rows.id), OnGround(place["cage"].Vector2()));
    pet.SetActive(false);
    pet.SetRotation(Yaw(place["yaw"].Float()));
    pet.Add<ModelRenderer>(model);
    Animator& animator = pet.Add<Animator>(model);
    NavAgent& agent = pet.Add<NavAgent>();
    agent._graphMask = Navigation::GraphMask("work");

    LevelPet& level = pet.Add<LevelPet>();
    level._petId = rows.id;
    level._expTable = rows.levels;

    PetSpawnGems& gems = pet.Add<PetSpawnGems>();
    gems._id = rows.id;
    gems._gemTable = rows.gems;
    gems._timerForSpawnMin = rows.offerWait.x;
    gems._timerForSpawnMax = rows.offerWait.y;
    // A box is placed by its middle, so half the height as offset sets its bottom on the ground:
    // it reaches from 0 to 1.6 metres.
    BoxCollider& box =
        pet.Add<BoxCollider>(Vec3{kPetTapWidth, kPetTapHeight, kPetTapWidth}, Vec3{0, kPetTapHeight / 2, 0});
    box.SetLayer(Layers::Index("clickable"));
    gems._collider = box;
    pet.Add<TapTarget>(Format("world/pet_{0}", rows.id));
    pet.Add<PetClickable>();

    PetMoving& moving = pet.Add<PetMoving>();
    moving._id = rows.id;
    moving._adviceId = rows.advice;
    moving._agent = agent;
    moving._spawnGems = gems;
    moving._speed = rows.speed;
    // The points hang on the common holder and not on the pet; as its children they would move
    // along with it and it could never reach them.
    SceneObject& points = holder.AddChild(Format("way points {0}", rows.id));
    for (const Data& point : place.Items("wayPoints")) {
        points.AddChild("way point", OnGround(point.Vector2())).Add<PetWaytPoint>();
    }
    if (points.Children().size() < 2) place["wayPoints"].Fail("a pet needs two way points at least");
    moving._parentWayPoints = points;
    PutPetCanvas(pet, gems, moving);

    PetAnimator& clips = pet.Add<PetAnimator>();
    clips._animator = animator;
    clips._petMoving = moving;
    clips._spawnGems = gems;
    return level;
}

// Builds the pop-up but leaves `_shopWindow` unset; PutPets fills it in. The cross and the green
// button both call the same Close, so whatever is added to Close happens for either.
PetOffer& PutOffer(SceneObject& canvas) {
    SceneObject* page = nullptr;
    OpenCloseSelf& window = BuildWindowWithoutClose(canvas, "pet_offer", "Windows/Pet_title", kOfferSize, &page);
    PetOffer& offer = window.Object().Add<PetOffer>();
    offer._openCloseSelf = window;
    // However the offer is closed, it leads to the pets' cards.
    AddCloseButton(*window._obj, "pet_offer", kOfferSize)._onClick.Add(&offer, &PetOffer::Close);
    SceneObject& badge = Element(*page, "badge", {0.5f, 1}, {0, -120}, {150, 150});
    PanelStyle disc = Gradient(Color::Hex(0x9BE84A), Color::Hex(0x2F8426), 75);
    disc.outline = 3;
    badge.Add<Panel>(disc);
    Filled(badge, "icon", 28).Add<Image>("🐾", 2.f);
    Text& text = Label(Element(*page, "text", {0.5f, 1}, {0, -272}, {400, 110}), "", 22, kPageText, false);
    text.SetWrap(true);
    offer._amountAds = text;
    SceneObject& buttonObject = Element(*page, "shop", {0.5f, 0}, {0, 62}, {280, 76});
    buttonObject.Add<Panel>(PanelStyle::Button(Skins::kGreen, 22, true));
    buttonObject.Add<TapTarget>("pet_offer/shop");
    Label(Filled(buttonObject, "text", 10), "", 26).SetKey("Windows/Pet_button");
    buttonObject.Add<Button>()._onClick.Add(&offer, &PetOffer::Close);
    return offer;
}

// `position` is the text's top left corner measured from the card's, with y going up, while
// Element wants the middle. {138, -84} with a size of {160, 24} gives {218, -96}.
Text& CardText(SceneObject& card, const std::string& name, Vec2 position, Vec2 size, float fontSize) {
    Text& text =
        Label(Element(card, name, {0, 1}, position + size * Vec2{0.5f, -0.5f}, size), "", fontSize, kPageText, false);
    text.SetAlignment(HorizontalAlign::Left);
    return text;
}

/// A bar with its numbers written over it.
Slider& PutBar(SceneObject& parent, const std::string& name, Vec2 position, Skin skin, Text** numbers) {
    // The same shift from corner to middle as in CardText, with half of 180 by 26: {138, -50}
    // becomes {228, -63}. `numbers` is written without a check, so it has to point somewhere.
    SceneObject& object = Element(parent, name, {0, 1}, position + Vec2{90, -13}, {180, 26});
    Slider& bar = object.Add<Slider>(skin);
    *numbers = &Label(Filled(object, "numbers", 2), "", 17);
    return bar;
}

// Here `position` is the button's middle, counted from the card's top right corner: at x -78 and
// 136 wide, the button ends 10 short of the edge. `label` may be null when the caller doesn't need
// the text.
Button& CardButton(SceneObject& parent, const std::string& name, const std::string& target, Vec2 position, Skin skin,
                   const std::string& key, Text** label) {
    SceneObject& object = Element(parent, name, {1, 1}, position, {136, 50});
    object.Add<Panel>(PanelStyle::Button(skin, 16, true));
    object.Add<TapTarget>(target);
    Text& text = Label(Filled(object, "text", 8), "", 20);
    text.SetKey(key);
    if (label) *label = &text;
    return object.Add<Button>();
}

void PutPicture(SceneObject& card, int id) {
    // A margin of 14 plus half the disc's width of 112.
    SceneObject& disc = Element(card, "picture", {0, 0.5f}, {14 + 56, 0}, {112, 112});
    PanelStyle sky = Gradient(Color::Hex(0xCDEEFF), Color::Hex(0x8FD0F5), 56);
    sky.outline = 2;
    sky.outlineColor = Color::Hex(0xD9944A);
    disc.Add<Panel>(sky);
    Filled(disc, "model", 6).Add<Image>(Icons::Get(PetModel(id), kCardPicturePixels));
}

void PutFeeding(SceneObject& card, PetViewShop& view, int id) {
    SceneObject& area = Filled(card, "feeding");
    area.SetActive(false);
    // The component sits on the card and not on the area, which starts hidden: on the hidden area
    // it would be switched off together with it.
    PetViewShopFeed& feed = card.Add<PetViewShopFeed>();
    feed._petViewShop = view;
    feed._feedParentUI = area;
    feed._txtLvl = CardText(area, "level", {138, -84}, {160, 24}, 17);
    Text* exp = nullptr;
    feed._sliderExp = PutBar(area, "experience", {138, -108}, Skins::kOrange, &exp);
    feed._txtExp = exp;
    // This stands where the experience bar is and starts hidden, since the two are meant to take
    // turns: the words are for a pet at its top level.
    Text& top = CardText(area, "top level", {138, -110}, {180, 26}, 18);
    top.SetKey("Shop/Pet_max");
    top.Object().SetActive(false);
    feed._txtMaxLvl = top;
    SceneObject& bonus = Element(area, "bonus", {1, 1}, {-78, -74}, {136, 22});
    Text& next = Label(Filled(bonus, "text"), "", 15, kPageText, false);
    feed._txtNextLvlBuff = next;
    feed._nxtLvlBuffParent = bonus;
    feed._btnFeed =
        CardButton(area, "feed", Format("shop/feed_{0}", id), {-78, -112}, Skins::kOrange, "Shop/Pet_feed", nullptr);
}

PetViewShop& PutCard(SceneObject& tab, int row, CageModel& cage) {
    // The cage must already have its pet. The card's id comes from that pet and not from the row,
    // so the texts, picture and tap targets stay right whatever the order of the cards.
    LevelPet& pet = *cage._pet;
    const int id = pet.PetId();
    const float top = -row * (kCardSize.y + kCardGap);
    SceneObject& card = Element(tab, Format("pet card {0}", id), {0.5f, 1}, {0, top - kCardSize.y / 2}, kCardSize);
    PanelStyle face = Gradient(Color::Hex(0xFFFFFF), Color::Hex(0xFFF8EA), 18);
    face.outline = 2;
    face.outlineColor = Color::Hex(0xE3C99B);
    card.Add<Panel>(face);
    PutPicture(card, id);
    CardText(card, "name", {138, -14}, {180, 30}, 22).SetKey(Format("Shop/pet_{0}", id));

    PetViewShop& view = card.Add<PetViewShop>();
    view._lvlPet = pet;
    view._cage = cage;
    Text* count = nullptr;
    view._slider = PutBar(card, "count", {138, -50}, Skins::kGreen, &count);
    view._textCost = count;
    Text* label = nullptr;
    view._btn =
        CardButton(card, "take", Format("shop/pet_{0}", id), {-78, -36}, Skins::kGreen, "Shop/Pet_take", &label);
    view._txtBtn = label;
    view._btnParent = view._btn->Object();

    SceneObject& notice = Element(card, "no tutorial", {1, 0}, {-78, 26}, {150, 40});
    notice.Add<Panel>(PanelStyle::Pill())._catchesTouches = false;
    Text& words = Label(Filled(notice, "text", 4), "", 14);
    words.SetWrap(true);
    words.SetKey("Shop/Pet_noTutor");
    view._noTutorInfo = notice;
    PutFeeding(card, view, id);
    return view;
}

/// The row over the pets' cards whose button pays a reward that only counts, up to `limit` a day; the overlay that
/// covers it once the day's are spent.
void PutAdsButton(SceneObject& tab, RewardManager& rewards, const Data& data) {
    data.AllowOnly({"limit"});
    SceneObject& row = Element(tab, "reward row", {0.5f, 1}, {0, -kAdsRowSize.y / 2}, kAdsRowSize);
    PanelStyle face = Gradient(Color::Hex(0xFFF4D2), Color::Hex(0xFFE2A0), 18);
    face.outline = 2;
    face.outlineColor = Color::Hex(0xE3C99B);
    row.Add<Panel>(face);
    SceneObject& tile = Element(row, "tile", {0, 0.5f}, {12 + 34, 0}, {68, 68});
    tile.Add<Panel>(Gradient(Color::Hex(0x9BE84A), Color::Hex(0x4FBB2E), 34));
    Filled(tile, "icon", 12).Add<Image>("🐾", 1.5f);
    Label(Element(tile, "plus", {1, 0}, {-6, 10}, {44, 24}), "+1", 20);

    // Its middle lies 14 plus half of 300 from the right, at x -164. The overlay for a spent day
    // repeats this place and size, so change both together.
    SceneObject& object = Element(row, "button", {1, 0.5f}, {-14 - kAdsButtonSize.x / 2, 0}, kAdsButtonSize);
    object.Add<Panel>(PanelStyle::Button(Skins::kGreen, 18, true));
    object.Add<TapTarget>("shop/pet_ads");
    Text& label = Label(Filled(object, "text", 8), "", 20);
    label.SetWrap(true);
    PetAdsBtn& limit = row.Add<PetAdsBtn>();
    limit._btnIdPref = kAdsLimitKey;
    limit._limitWatch = data["limit"].Int();
    if (limit._limitWatch < 1) data["limit"].Fail("the day allows one reward at least");
    limit._txt = label;
    object.Add<Button>()._onClick.Bind(limit, [&rewards, &limit] {
        // The type goes first, because the call that shows the ad is told only the placement. The
        // callback holds `rewards` and `limit` by reference: the limit sits on the row that holds
        // the button, and the reward manager has to last as long as the button does.
        rewards.SetRewardType(RewardManager::kCountOnly);
        rewards.ShowRewardedAd(kAdsPlacement);
        limit.AddToCounter();
    });

    // Over the button, and catching its touches, until a later day.
    SceneObject& overlay = Element(row, "spent", {1, 0.5f}, {-14 - kAdsButtonSize.x / 2, 0}, kAdsButtonSize);
    overlay.Add<Panel>(PanelStyle::Button(Skins::kDisabled, 18, true));
    Text& spent = Label(Filled(overlay, "text", 8), "", 18);
    spent.SetWrap(true);
    spent.SetKey("Shop/Pet_ads_limit");
    overlay.SetActive(false);
    limit._operLapWindow = overlay;
}

}  // namespace

// Reads the same "cage" and "wayPoints" entries from which PutPets later places things, so the
// cleared ground always matches where they stand.
void KeepCagesClear(const Data& pets, Footprints& footprints) {
    for (const Data& place : pets.Items()) {
        footprints.keepClear.push_back({place["cage"].Vector2(), kCageClearRadius});
        for (const Data& point : place.Items("wayPoints"))
            footprints.keepClear.push_back({point.Vector2(), kWayPointClearRadius});
    }
}

// Loads and checks the table before the first object is added. The registry has to hold the advice
// pop-up by now, and the root a RewardManager, as both are dereferenced without a check.
void PutPets(SceneObject& root, const Data& pets, const Hud& hud, const ShopWindow& shop,
             InstanceCollection& registry) {
    const Data& table = Content::Load(kContent);
    table.AllowOnly({"pets", "rewardButton"});
    const std::vector<PetRows> rows = ReadPets(table["pets"], *registry.DialogCraft());
    if (static_cast<int>(pets.Items().size()) != kPetCount) pets.Fail("a cage for each of the four pets");
    SceneObject& holder = root.AddChild("pets");
    std::vector<CageModel*> cages;
    for (const Data& place : pets.Items()) {
        place.AllowOnly({"id", "cage", "yaw", "wayPoints"});
        const int id = place["id"].Int();
        // The id has to equal the number of cages built so far: the third entry must be 2, and a
        // gap, a repeat or a swap fails. That also keeps rows[id] within the table.
        if (id < 0 || id >= kPetCount || id != static_cast<int>(cages.size())) place["id"].Fail("pets go 0 to 3");
        CageModel& cage = PutCage(holder, place, rows[id]);
        // This has to happen before PutPetCards, which reads the pet through the cage.
        cage._pet = PutPet(holder, place, rows[id]);
        cages.push_back(&cage);
    }
    PutAdsButton(shop.petsContent, *root.FindInChildren<RewardManager>(true), table["rewardButton"]);
    // PutCard gives each card its PetViewShopFeed, so the lookup below finds one and its feed
    // button is already set.
    for (PetViewShop* card : PutPetCards(shop.petsContent, cages)) {
        // A feeding spends food from the balance under the tabs, and its apples leave it.
        Button& feed = *card->Object().Get<PetViewShopFeed>()._btnFeed;
        feed._onClick.Add(&shop.balance, &ShopBalance::FeedVFX);
    }
    PetOffer& offer = PutOffer(*hud.canvas);
    offer._shopWindow = &shop.window;
    registry._petOffer = offer;
}

// The number of cards so far is the row of the next, so they stand in the order of `cages`. The
// pointers returned are to components the scene owns; the list itself owns nothing. An empty list
// of cages gives an empty result.
std::vector<PetViewShop*> PutPetCards(SceneObject& tab, const std::vector<CageModel*>& cages) {
    std::vector<PetViewShop*> cards;
    for (CageModel* cage : cages) cards.push_back(&PutCard(tab, static_cast<int>(cards.size()), *cage));
    return cards;
}
