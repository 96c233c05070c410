/*
 * Builds the shop window from services/shop.yaml, together with the cool-down timers that its free
 * cards run on. PutTimers comes first, since PutShopWindow takes the GlobalTimer it makes and the
 * free cards register their timers in it through AddTimer. PutShopWindow then makes the tabs,
 * deals cards into the first two pages through CardGrid, and returns the pets' page for its caller
 * to fill. Each card follows one pattern: picture, title and buy button first, then a shop
 * component that receives references to those parts and its numbers from the content.
 * ReadCrateTable also serves the offline earnings, so a change to its rules touches both.
 */
#include "scenes/ShopWindow.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "combat/GolemShop.h"
#include "events/GenerateTableDrop.h"
#include "events/LoadPaidDrop.h"
#include "events/foodAirDropShop.h"
#include "frame/IconBurst.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/input/TapTarget.h"
#include "platform/render/Icons.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"
#include "services/GemShop.h"
#include "services/GlobalTimer.h"
#include "services/HumanShop.h"
#include "services/Shop.h"
#include "services/ShopBalance.h"
#include "services/TimerShopItem.h"

namespace {

constexpr Vec2 kWindowSize{500, 800};
constexpr Vec2 kCardSize{226, 213};
constexpr float kCardGap = 10;
constexpr float kTabBar = 64;
// 56 units for the window's head and 64 for the tab bar, 120 in all, stay clear above the cards;
// PutPage takes this off each page's height.
constexpr float kListTop = 56 + kTabBar;
constexpr float kListSide = 8;
constexpr float kBalanceRow = 52;
constexpr int kIconPixels = 128;
constexpr Vec2 kCardButton{184, 48};
// The button's centre, 12 + 24 = 36 from the card's bottom. The cool-down frame and the
// "purchased" badge use the same place and size, so they cover the button exactly.
constexpr float kCardButtonY = 12 + kCardButton.y / 2;
// The picture frame along the top of a card, and the title under it, from the card's top.
constexpr float kPictureTop = 8;
constexpr float kPictureHeight = 104;
// The title's centre, 8 + 104 + 14 = 126 from the card's top. At 26 high it ends at 139, and the
// button begins at 213 - 60 = 153.
constexpr float kTitleY = kPictureTop + kPictureHeight + 14;
constexpr Color kCardLine = Color::Hex(0xE2BF86);

/// The sky-blue picture frame at the top of a card, with a model's icon or an emoji in it.
void Picture(SceneObject& card, const std::string& model, const std::string& emoji) {
    SceneObject& frame =
        Element(card, "picture", {0.5f, 1}, {0, -kPictureTop - kPictureHeight / 2}, {kCardSize.x - 16, kPictureHeight});
    PanelStyle sky = Gradient(Color::Hex(0xCDEEFF), Color::Hex(0x8FD0F5), 14);
    sky.outline = 2;
    sky.outlineColor = kCardLine;
    frame.Add<Panel>(sky)._catchesTouches = false;
    SceneObject& picture = Filled(frame, "icon", 4);
    // An empty model name selects the emoji, so a caller fills one of the two and leaves the other
    // empty.
    if (!model.empty()) {
        picture.Add<Image>(Icons::Get(model, kIconPixels));
    } else {
        picture.Add<Image>(emoji, 2.f);
    }
}

Text& CardTitle(SceneObject& card, const std::string& key) {
    Text& title =
        Label(Element(card, "title", {0.5f, 1}, {0, -kTitleY}, {kCardSize.x - 16, 26}), "", 20, kPageText, false);
    title.SetKey(key);
    return title;
}

// The parts of a buy button that the shop components need. They are references into the scene, so
// the struct is meant for wiring a card while it is built and owns nothing.
struct CardButton {
    Button& button;
    Text& price;
    SceneObject& priceRow;
};

/// The buy button along the bottom of a card: an icon and the price on its face, tapped as `target`.
CardButton BuyButton(SceneObject& card, const std::string& target, const Skin& skin, const std::string& icon) {
    SceneObject& object = Element(card, "buy", {0.5f, 0}, {0, kCardButtonY}, kCardButton);
    PanelStyle face = PanelStyle::Button(skin, 18, true);
    face.greyWhenDisabled = true;
    object.Add<Panel>(face);
    object.Add<TapTarget>(target);
    Button& button = object.Add<Button>();
    // Icon and price share one parent, so a shop can handle them as one object apart from the
    // button's face; the hero cards hand this row to HumanShop.
    SceneObject& row = Filled(object, "price", 6);
    Element(row, "icon", {0, 0.5f}, {30, 2}, {30, 30}).Add<Image>(icon, 1.5f);
    Text& price = Label(Element(row, "amount", {0.5f, 0.5f}, {16, 2}, {110, 32}), "", 22);
    return {button, price, row};
}

/// The countdown over a free card's button while its cool-down runs.
void CooldownFrame(SceneObject& card, TimerShopItem& timer) {
    // Call this after BuyButton: the frame has the button's place and size and covers it because
    // it is added later. It starts hidden, and the timer receives both the frame and its text.
    SceneObject& frame = Element(card, "cooldown", {0.5f, 0}, {0, kCardButtonY}, kCardButton);
    frame.Add<Panel>(PanelStyle::Button(Skins::kDisabled, 18, true));
    Element(frame, "icon", {0, 0.5f}, {28, 2}, {28, 28}).Add<Image>("⏳", 1.5f);
    timer._timerText = Label(Element(frame, "countdown", {0.5f, 0.5f}, {14, 2}, {120, 30}), "", 21);
    frame.SetActive(false);
    timer._timerParent = frame;
}

/// A burst of icons from `position` off `anchor` of `parent`, hidden until it is shown; it draws over what `parent`
/// already holds.
IconBurst& PutBurst(SceneObject& parent, Vec2 anchor, Vec2 position, const Data& data) {
    data.AllowOnly({"icon", "count", "size", "distance", "headings", "seconds"});
    const int count = data["count"].Int();
    if (count < 1) data["count"].Fail("a burst has at least one icon");
    const Vec2 headings = data["headings"].Vector2();
    // The object has no size of its own, so its position is simply the point that the icons start
    // from, and every icon begins exactly there.
    SceneObject& object = Element(parent, "burst", anchor, position, Vec2{0});
    IconBurst& burst = object.Add<IconBurst>();
    burst._distance = data["distance"].Float();
    burst._seconds = data["seconds"].Float();
    if (burst._seconds <= 0) data["seconds"].Fail("a burst lasts a while");
    // `headings` is a pair of angles in degrees: x is where the fan of icons begins and y is where
    // it ends.
    burst._fromDegrees = headings.x;
    burst._toDegrees = headings.y;
    const std::string& icon = data["icon"].String();
    const Vec2 size{data["size"].Float()};
    for (int i = 0; i < count; ++i) {
        SceneObject& piece = Element(object, "icon " + std::to_string(i), {0.5f, 0.5f}, Vec2{0}, size);
        piece.Add<Group>();
        // The icons draw over the card or the pill, so they must let touches through, or a burst
        // would block the button beneath it.
        piece.Add<Image>(icon, 1.5f)._catchesTouches = false;
        burst._icons.emplace_back(&piece.Get<UiRect>());
    }
    object.SetActive(false);
    return burst;
}

/// A white card of the grid.
SceneObject& AddCard(SceneObject& row, const std::string& name, int column) {
    // Column 0 gives -0.5 * 236 = -118 and column 1 gives 118. The cards then cover -231 to -5 and
    // 5 to 231, which leaves the gap of 10 in the middle.
    const float x = (static_cast<float>(column) - 0.5f) * (kCardSize.x + kCardGap);
    SceneObject& card = Element(row, name, {0.5f, 0.5f}, {x, 0}, kCardSize);
    card.Add<Panel>(WhiteCard())._catchesTouches = false;
    return card;
}

/// The grid of a page: rows of two cards in a column that grows with them.
class CardGrid {
public:
    explicit CardGrid(SceneObject& content) : _content(content) {}

    // Deals the next card, left and then right, and opens a new row whenever the left place is
    // due. Three calls make "row 0" with two cards and "row 1" with one on the left. With an odd
    // number the last right place stays empty, as on the heroes' page with its nine cards.
    SceneObject& Next(const std::string& name) {
        if (_column == 0) {
            _row = &_content.AddChild("row " + std::to_string(_rows++));
            _row->Add<UiRect>(Vec2{0.5f, 1}, Vec2{0}, Vec2{2 * kCardSize.x + kCardGap, kCardSize.y});
        }
        SceneObject& card = AddCard(*_row, name, _column);
        _column = 1 - _column;
        return card;
    }

private:
    SceneObject& _content;
    SceneObject* _row = nullptr;
    int _rows = 0;
    int _column = 0;
};

/// A scrolled page under the tab bar; its content is a column that grows with the rows it holds.
SceneObject& PutPage(SceneObject& page, const std::string& name, SceneObject** contentOut) {
    SceneObject& viewport = page.AddChild(name);
    UiRect& rect = viewport.Add<UiRect>();
    rect.SetAnchors(Vec2{0}, Vec2{1});
    rect.SetSize({-2 * kListSide, -(kListTop + kBalanceRow)});
    // The page is stretched over its parent, made smaller and then shifted, because the strips
    // above and below differ: 120 for the head and tabs, 52 for the balance. The shift is (52 -
    // 120) / 2 = -34. In a parent 800 high the page is 628 high, from 120 below the top to 52
    // above the bottom.
    rect.SetPosition({0, (kBalanceRow - kListTop) / 2});
    viewport.Add<Panel>(Gradient(Color::Hex(0xFFF3DA), Color::Hex(0xFFEBC8), 18));
    ScrollView& scroll = viewport.Add<ScrollView>();
    SceneObject& content = viewport.AddChild("cards");
    UiRect& contentRect = content.Add<UiRect>();
    contentRect.SetAnchors({0, 1}, {1, 1});
    // Anchor and pivot are both at the top edge, so the column grows downwards as rows are added
    // and its first row stays in place.
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSize({0, 0});
    Stack& column = content.Add<Stack>(Stack::Direction::Column, kCardGap);
    // The height starts at 0 and comes from the rows through this flag; the scroll view works on
    // the same rect, so its range follows the number of cards.
    column._fitContent = true;
    column._padding.top = column._padding.bottom = 8;
    scroll._content = &contentRect;
    *contentOut = &content;
    return viewport;
}

/// One tab of the bar: a cream button with its blue active face and a label over both.
Button& PutTab(SceneObject& bar, int index, float x, float width, const std::string& key, SceneObject** activeOut) {
    SceneObject& object = Element(bar, "tab_" + std::to_string(index), {0.5f, 0.5f}, {x, 0}, {width, 54});
    object.Add<Panel>(PanelStyle::Button(Skins::kCream, 18));
    object.Add<TapTarget>("shop/tab_" + std::to_string(index));
    Button& button = object.Add<Button>();
    SceneObject& active = Filled(object, "active");
    // The active face lies over the button, so it lets touches through; otherwise the tab that is
    // lit would swallow its own taps.
    active.Add<Panel>(PanelStyle::Button(Skins::kBlue, 18))._catchesTouches = false;
    active.SetActive(false);
    *activeOut = &active;
    Label(Filled(object, "label", 6), "", 20).SetKey(key);
    return button;
}

// Builds the tab bar and one page for each tab. The page, the active face and the content are
// appended in the same pass, so index i means the same tab in `_menulist`, `_shopTabActive` and
// `contents`. The order of the keys in the YAML changes the labels only, not which cards a page
// gets.
void PutTabs(SceneObject& page, Shop& shop, const Data& tabs, std::vector<SceneObject*>& contents) {
    const std::vector<std::string> keys = tabs.Strings();
    if (keys.size() != 3) tabs.Fail("the shop has three tabs: the free cards, the heroes and the pets");
    SceneObject& bar = Element(page, "tabs", {0.5f, 1}, {0, -56 - kTabBar / 2 + 6}, {460, kTabBar});
    const float width = 148;
    for (int i = 0; i < 3; ++i) {
        SceneObject* active = nullptr;
        // The tabs stand at -156, 0 and 156. Three of 148 with two gaps of 8 fill the bar's 460
        // units exactly.
        Button& tab = PutTab(bar, i, (static_cast<float>(i) - 1) * (width + 8), width, keys[i], &active);
        SceneObject* content = nullptr;
        SceneObject& pageObject = PutPage(page, "page " + std::to_string(i), &content);
        contents.push_back(content);
        shop._menulist.emplace_back(&pageObject);
        shop._shopTabActive.emplace_back(active);
        // The index is captured by value, since the loop variable has moved on by the time a tab
        // is tapped.
        tab._onClick.Bind(shop, [&shop, i] { shop.OpenTab(i); });
    }
}

// The card for free gems. Shop and timer refer to each other: the timer gets the shop in
// `_btnShop`, the shop gets the timer in `_timerShop`, so both must exist before they are linked.
// AddTimer refuses an id that is already taken, so this card can be put only once for one
// GlobalTimer.
GemShop& PutFreeGems(CardGrid& grid, const Data& data, const Data& burst, GlobalTimer& timers, SceneObject& newLabel) {
    data.AllowOnly({"gems", "minutes"});
    SceneObject& card = grid.Next("free gems");
    Picture(card, "", "💎");
    CardTitle(card, "Shop/free_gems");
    const CardButton buy = BuyButton(card, "shop/free_gems", Skins::kGreen, "💎");
    GemShop& gems = card.Add<GemShop>();
    gems._textCost = buy.price;
    gems._btn = buy.button;
    gems._quantiForFree = data["gems"].Int();
    if (gems._quantiForFree < 1) data["gems"].Fail("the free card gives at least one gem");
    // The free gems, the free food and the GlobalTimer all hold the same "new" badge on the HUD's
    // shop button, so a change to it by one of them shows for all.
    gems._shopLabelNew = newLabel;
    TimerShopItem& timer = AddTimer(timers, GlobalTimer::kFreeGems, data["minutes"].Int());
    timer._isShopTimer = true;
    timer._btnShop = gems;
    CooldownFrame(card, timer);
    gems._timerShop = timer;
    // The gems spring out of the big one in the picture, from low enough that the page's edge does not cut them.
    gems._particle = PutBurst(card, {0.5f, 1}, {0, -kPictureTop - kPictureHeight * 0.7f}, burst).Object();
    return gems;
}

/// The free food crate: a crate of `amount` food on the food landing point, once a cool-down.
void PutFreeFood(CardGrid& grid, const Data& data, GlobalTimer& timers, SceneObject& newLabel) {
    data.AllowOnly({"minutes", "amount"});
    SceneObject& card = grid.Next("free food");
    Picture(card, "food_crate", "");
    CardTitle(card, "Shop/free_food");
    const CardButton buy = BuyButton(card, "shop/free_food", Skins::kGreen, "🍎");
    TimerShopItem& timer = AddTimer(timers, GlobalTimer::kFreeFood, data["minutes"].Int());
    timer._isShopTimer = true;
    CooldownFrame(card, timer);
    foodAirDropShop& food = card.Add<foodAirDropShop>();
    food._btn = &buy.button;
    food._textCost = &buy.price;
    food._timerShop = &timer;
    food._shopLabelNew = &newLabel;
    // The amount is in units of food for one crate, and the content must give at least 1. The
    // cool-down's own lower limit of a minute is enforced in AddTimer.
    food._amountDrop = data["amount"].Int();
    if (food._amountDrop < 1) data["amount"].Fail("a crate of at least 1 food");
    timer._btnShop = &food;
}

// The golem can be had for gems or for watched ads, so his card has a progress strip besides the
// price. The strip and the "bought" mark share one place at the foot of the picture: centred at -8
// - 104 + 18 = -94, they cover 80 to 108 from the card's top, inside the picture's 8 to 112.
void PutGolemCard(CardGrid& grid, const Data& data) {
    data.AllowOnly({"price", "ads"});
    SceneObject& card = grid.Next("golem");
    Picture(card, "portrait_golem", "");
    CardTitle(card, "Shop/golem");
    const CardButton buy = BuyButton(card, "shop/golem", Skins::kOrange, "💎");
    // How far the watched ads are along to bringing him free, along the foot of the picture.
    const float footY = -kPictureTop - kPictureHeight + 18;
    SceneObject& progress = Element(card, "ads", {0.5f, 1}, {0, footY}, {kCardSize.x - 36, 28});
    progress.Add<Panel>(PanelStyle::Flat(Color::Hex(0x211840, 0.74f), 14))._catchesTouches = false;
    PlayMark(progress, {0, 0.5f}, {14, 0}, 24);
    Slider& slider = Element(progress, "slider", {0.5f, 0.5f}, {-6, 0}, {96, 12}).Add<Slider>(Skins::kPurple);
    Text& count = Label(Element(progress, "count", {1, 0.5f}, {-28, 0}, {52, 22}), "", 15);
    SceneObject& bought = Element(card, "bought", {0.5f, 1}, {0, footY}, {kCardSize.x - 36, 28});
    bought.Add<Panel>(PanelStyle::Button(Skins::kGreen, 13))._catchesTouches = false;
    Element(bought, "tick", {0.5f, 0.5f}, {0, 0}, {24, 24}).Add<Image>("✅", 1.5f);
    bought.SetActive(false);
    // Hidden while the window is, so that it reads the count when the window shows it.
    card.SetActive(false);
    GolemShop& golem = card.Add<GolemShop>();
    golem._textCost = buy.price;
    golem._btn = buy.button;
    golem._slider = slider;
    golem._sliderValue = count;
    golem._boughtImage = bought;
    golem._gemsPrice = data["price"].Int();
    golem._maxAds = data["ads"].Int();
    if (golem._maxAds < 1) data["ads"].Fail("the golem comes free after one watched ad or more");
    // The card is shown again only now that GolemShop has its references, price and number of ads,
    // so nothing that runs on showing it meets half-filled fields.
    card.SetActive(true);
}

// Makes a card for each entry in the order of the YAML, which is therefore the order on the page
// after the golem. Ids are collected on the way: a repeated one fails at its own entry, a missing
// or extra one at the end.
void PutCharacterCards(CardGrid& grid, const Data& characters) {
    std::set<int> ids;
    for (const Data& entry : characters.Items()) {
        entry.AllowOnly({"id", "price", "model"});
        const int id = entry["id"].Int();
        if (!ids.insert(id).second) entry["id"].Fail("each hero is sold once");
        // One name serves three uses: for id 3 the card is "character_3", its title key
        // "Shop/character_3" and its tap target "shop/character_3". Changing the pattern means
        // changing the texts as well.
        const std::string name = "character_" + std::to_string(id);
        SceneObject& card = grid.Next(name);
        Picture(card, entry["model"].String(), "");
        CardTitle(card, "Shop/" + name);
        const CardButton buy = BuyButton(card, "shop/" + name, Skins::kGreen, "💎");
        // The badge lies over the buy button and starts hidden; HumanShop gets it together with
        // the button and the price row.
        SceneObject& badge = Element(card, "purchased", {0.5f, 0}, {0, kCardButtonY}, kCardButton);
        badge.Add<Panel>(PanelStyle::Button(Skins::kBlue, 18, true))._catchesTouches = false;
        Label(Filled(badge, "text", 6), "", 22);
        badge.SetActive(false);
        card.SetActive(false);
        HumanShop& human = card.Add<HumanShop>();
        human._textCost = buy.price;
        human._btn = buy.button;
        human._priceGemObject = buy.priceRow;
        human._purchased = badge;
        human._charId = id;
        human._priceGems = entry["price"].Int();
        if (human._priceGems < 1) entry["price"].Fail("a hero costs at least one gem");
        card.SetActive(true);
    }
    // With repeats already refused, comparing whole sets catches both a gap and a stranger: ids 0
    // to 6 alone fail, and so do 0 to 8.
    if (ids != std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}) characters.Fail("the shop sells the eight heroes, ids 0 to 7");
}

// The pill hangs on the window's page and not on a tab's content, so it does not scroll with the
// cards. At 36 high and centred at 26 it covers 8 to 44 of the 52 units that PutPage leaves free
// at the bottom.
ShopBalance& PutBalance(SceneObject& page, const Data& burst) {
    SceneObject& pill = Element(page, "food balance", {0.5f, 0}, {0, kBalanceRow / 2}, {150, 36});
    pill.Add<Panel>(PanelStyle::Flat(Color::Hex(0x211840, 0.74f), 18));
    Element(pill, "icon", {0, 0.5f}, {22, 0}, {30, 30}).Add<Image>("🍎", 1.5f);
    Text& amount = Label(Element(pill, "amount", {0.5f, 0.5f}, {14, 0}, {90, 26}), "", 19);
    ShopBalance& balance = pill.Add<ShopBalance>();
    balance._txtBalance = amount;
    // The apples rise out of the pill towards the pets' cards.
    balance._particle = PutBurst(pill, {0, 0.5f}, {22, 0}, burst);
    return balance;
}

}  // namespace

// Reads rows of [level, least, most] into a new table component on `owner`. The owner may hold
// other components, as the shop's window does; the caller stores the returned reference where it
// is needed.
GenerateTableDrop& ReadCrateTable(SceneObject& owner, const Data& rows) {
    GenerateTableDrop& table = owner.Add<GenerateTableDrop>();
    int level = 1;
    for (const Data& row : rows.Items()) {
        const std::vector<int> values = row.Ints();
        // The length is checked first because the following checks index the row directly.
        if (values.size() != 3) row.Fail("a row is [level, least, most]");
        // The expected level rises with each row, so the first must be 1 and the second 2: [1, 2,
        // 4] followed by [3, 3, 6] fails at the second row. Position n - 1 in the table is thus
        // always level n.
        if (values[0] != level++) row.Fail("the rows run from level 1 without a gap");
        // Least and most may be equal, so [1, 5, 5] is a valid row.
        if (values[1] < 1 || values[2] < values[1]) row.Fail("a row holds at least one unit, least first");
        table.TableRewards.push_back({values[0], values[1], values[2]});
    }
    if (table.TableRewards.empty()) rows.Fail("the table needs a row for level 1");
    return table;
}

GlobalTimer& PutTimers(SceneObject& root) { return root.AddChild("timers").Add<GlobalTimer>(); }

// Adds a cool-down as a child object named after its id and lists it in `timers`. All the checks
// come before the object is made, so a refused call leaves the timers as they were. The id has to
// be in `kTimerIds` as well, so a new cool-down starts with an entry there.
TimerShopItem& AddTimer(GlobalTimer& timers, std::string_view id, int minutes) {
    const auto& listed = GlobalTimer::kTimerIds;
    if (std::find(std::begin(listed), std::end(listed), id) == std::end(listed)) {
        throw StartError("the cool-down " + std::string(id) + " is not listed among the timers");
    }
    for (const Ref<TimerShopItem>& timer : timers._timers) {
        // Empty references in the list are passed over, so a timer that is gone does not block its
        // id.
        if (timer && timer->_timerId == id) throw StartError("two cool-downs are called " + std::string(id));
    }
    if (minutes < 1) throw StartError("the cool-down " + std::string(id) + " lasts at least a minute");
    TimerShopItem& timer = timers.Object().AddChild(std::string(id)).Add<TimerShopItem>();
    timer._timerId = id;
    timer._minutesBeforeFree = minutes;
    timers._timers.emplace_back(&timer);
    return timer;
}

// Puts the shop's window on the HUD's canvas and its opening button in the HUD's root. The steps
// build on each other: the badge is needed by the free cards, and the tabs make the contents that
// the grids fill.
ShopWindow PutShopWindow(const Hud& hud, InstanceCollection& registry, GlobalTimer& timers) {
    const Data& data = Content::Load("services/shop.yaml");
    data.AllowOnly({"tabs", "defaultTab", "freeGems", "freeFood", "bursts", "golem", "characters", "crateTable"});
    const Data& bursts = data["bursts"];
    bursts.AllowOnly({"freeGems", "food"});
    SceneObject* page = nullptr;
    OpenCloseSelf& window = BuildWindow(*hud.canvas, "shop", "Shop/title", kWindowSize, &page);
    Button& hudButton = HudButton(*hud.root, "shop button", "hud/shop", kHudRowAnchor, HudRowSlot(2), kHudButton,
                                  Skins::kBlue, "💰", "Main/btn_shop");
    hudButton._onClick.Add(&window, &OpenCloseSelf::Open);
    SceneObject& newLabel = Badge(hudButton.Object(), "new", "Main/word_new", 52);
    timers._shopLabelNew = newLabel;

    // On the window's holder, which stays shown: a pet's cage opens by a routine of the shop after the window closed.
    Shop& shop = window.Object().Add<Shop>();
    shop._openClose = window;
    shop._defaultTab = data["defaultTab"].Int();
    std::vector<SceneObject*> contents;
    PutTabs(*page, shop, data["tabs"], contents);
    // The range matches the three tabs that PutTabs insists on, so the default is always a valid
    // index into the shop's lists.
    if (shop._defaultTab < 0 || shop._defaultTab > 2) data["defaultTab"].Fail("the default tab is 0, 1 or 2");

    // Each page has its own grid, because a CardGrid counts rows and columns for one content only.
    // The cards go to contents 0 and 1; nothing is added to content 2 here.
    CardGrid free{*contents[0]};
    PutFreeGems(free, data["freeGems"], bursts["freeGems"], timers, newLabel);
    PutFreeFood(free, data["freeFood"], timers, newLabel);
    CardGrid heroes{*contents[1]};
    PutGolemCard(heroes, data["golem"]);
    PutCharacterCards(heroes, data["characters"]);
    ShopBalance& balance = PutBalance(*page, bursts["food"]);
    shop._generateTable = ReadCrateTable(window.Object(), data["crateTable"]);
    // The crates fall where the supply drops land theirs, so that they merge.
    if (LoadPaidDrop* drops = registry.LoaderAirDrop().Get()) {
        // These four are copied once, so the supply drops' loader must be in the registry before
        // the shop is built. Without a loader the fields keep their defaults.
        shop._airDrop = drops->_modelCommon;
        shop._airDropFood = drops->_modelFood;
        shop._spawnPosition = drops->_landPos_Common;
        shop._spawnPositionFood = drops->_landPos_Food;
    }

    registry._shop = shop;
    return {window, shop, hudButton, *contents[Shop::kPetsTab], timers, balance};
}
