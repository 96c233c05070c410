/*
 * Builds the buff window and the food-upgrade window, with the HUD buttons that open them.
 * `PutUpgradeWindows` makes the services first, then each window's shell, then its contents from
 * the content tables, checking those tables on the way. The buff window gets its advertisement row
 * here and a template from which `BuffWindow` makes the others, while the six food cards are all
 * built here. The cards' views are shared by `UpgradeByFoodButtons`, `UnblockButtonsFood` and the
 * red dot on the HUD button. The returned references are what the tutorial uses to hang its hints.
 */
#include "scenes/UpgradeWindows.h"

#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterStats.h"
#include "economy/BuffBlock.h"
#include "economy/BuffData.h"
#include "economy/BuffWindow.h"
#include "economy/BuffsForGems.h"
#include "economy/RedDotUpgrade.h"
#include "economy/UnblockButtonsFood.h"
#include "economy/UpgradeByFoodButtons.h"
#include "economy/UpgradeFoodStatsView.h"
#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"
#include "services/ButtonIconChanger.h"
#include "services/DiscountByAds.h"

namespace {

// Seven rows of 98 with gaps of 6 take 722 units; with the 60 under the ribbon that is 782 of the
// 820. Another row would need 104 more.
constexpr Vec2 kBuffWindowSize{500, 820};
// Three lines of cards take 60 + 3 * 226 + 2 * 10 = 758 of the 800, and two columns take 2 * 226 +
// 10 = 462 of the 500.
constexpr Vec2 kUpgradeWindowSize{500, 800};
constexpr Vec2 kBuffRow{468, 98};
constexpr float kBuffRowGap = 6;
constexpr float kRibbonSpace = 60;  // the top of the page that the title ribbon covers
constexpr Vec2 kUpgradeCard{226, 226};
constexpr float kUpgradeGap = 10;
constexpr Vec2 kSideButton{68, 68};
// The first upgrade must be within the food that the tutorial's first trips bring.
constexpr int kFirstMoveSpeedPriceAtMost = 7;
// The discount advertisement must be payable: Free reads 1.
constexpr int kFreePriceAtMost = 1;

constexpr Color kCardLine = Color::Hex(0xE2BF86);
constexpr Color kEffectNow = Color::Hex(0x6A4B3E);
constexpr Color kEffectNext = Color::Hex(0x287020);

PanelStyle Card(Color top, Color bottom, float radius) {
    PanelStyle style = Gradient(top, bottom, radius);
    style.outline = 2;
    style.outlineColor = kCardLine;
    return style;
}

// Left-aligned text without an outline of its own choosing: the words stay empty until someone
// sets them. `position` is the centre of the box measured from `anchor`, so a left edge at `left`
// is written as `left` plus half the width.
Text& PageText(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
               Color color = kPageText) {
    Text& text = Label(Element(parent, name, anchor, position, size), "", fontSize, color, false);
    text.SetAlignment(HorizontalAlign::Left);
    return text;
}

// The buff window.

TypeCurrency CurrencyOf(const Data& entry) {
    // The cases are positions in this list, so names and cases must be changed together. The
    // default stands for the last name, `Res_Scroll`; a name added after it needs a case of its
    // own or it would be read as a scroll.
    switch (entry.OneOf({"Gems", "Free", "Keys", "Energy", "Res_Pills", "Res_Potion", "Res_Rune", "Res_Scroll"})) {
        case 0: return TypeCurrency::Gems;
        case 1: return TypeCurrency::Free;
        case 2: return TypeCurrency::Keys;
        case 3: return TypeCurrency::Energy;
        case 4: return TypeCurrency::Res_Pills;
        case 5: return TypeCurrency::Res_Potion;
        case 6: return TypeCurrency::Res_Rune;
        default: return TypeCurrency::Res_Scroll;
    }
}

/// The buff table, with the places that the rest of the game relies on checked.
std::vector<BuffProperty> ReadBuffs(const Data& file) {
    std::vector<BuffProperty> table;
    const std::vector<Data>& rows = file.Items("buffs");
    for (const Data& row : rows) {
        row.AllowOnly({"kind", "name", "analytics", "icon", "currency", "maxLevel", "price", "growth", "step"});
        // The kind's position in the list below is cast straight to `BuffType`, so the list must
        // keep the order of the enum's values.
        BuffProperty property;
        property.BuffType =
            static_cast<BuffType>(row["kind"].OneOf({"HealingOnSafeZone", "ZoneDamage", "TowerDamage", "StorageSize",
                                                     "ChestDropChance", "AirDropSize", "BuffPrice"}));
        property.LocalizationKey = row["name"].String();
        property.AnalyticsKey = row["analytics"].String();
        property.Icon = row["icon"].String();
        // A reference into `property`, so what is set here goes into the table with it.
        BuffLevelProperty& level = property.LevelSetting;
        level.Currency = CurrencyOf(row["currency"]);
        level.maxLevel = row["maxLevel"].Int();
        level.BasePrice = row["price"].Int();
        level.PriceMultiplier = row["growth"].Float();
        level.EffectAddition = row["step"].Float();
        if (level.maxLevel < 1) row["maxLevel"].Fail("a buff needs at least one level");
        // A growth of exactly 1 is accepted and keeps the price level; 0.9 would make later levels
        // cheaper and is refused.
        if (level.BasePrice < 0 || level.PriceMultiplier < 1) row.Fail("prices must not fall below 0 nor shrink");
        const bool isPrice = property.BuffType == BuffType::BuffPrice;
        // Compares addresses, which works because the loop takes each row by reference; a copied
        // row would never be the last. An empty list doesn't enter the loop, so `back()` isn't
        // called on it.
        const bool isLast = &row == &rows.back();
        // One comparison covers both mistakes: a buff-price row higher up, and a last row of
        // another kind. `PutBuffRows` depends on it, as it builds the advertisement row apart from
        // the template's rows.
        if (isPrice != isLast) row["kind"].Fail("the buff-price row must be the last one, and the only one");
        if (isPrice && (level.Currency != TypeCurrency::Free || level.BasePrice > kFreePriceAtMost ||
                        level.PriceMultiplier != 1)) {
            row.Fail("the buff-price row is paid by an advertisement: Free, price 1 at every level");
        }
        // The other half of the rule: the regular rows' buttons call `Upgrade` and not `ShowAds`,
        // so an advertisement can't be their price.
        if (!isPrice && level.Currency == TypeCurrency::Free) row["currency"].Fail("only the buff-price row is Free");
        table.push_back(property);
    }
    // The count is checked before `table[3]` is read, which needs at least four rows. Each row
    // adds one entry, so `table[3]` and `rows[3]` are the same row.
    if (table.size() != 7) file.Fail("the buff window has seven rows");
    if (table[3].BuffType != BuffType::StorageSize) rows[3]["kind"].Fail("the storage-size row must be the fourth");
    return table;
}

/// The parts of one row, which the regular and the buff-price row share; `ads` gives the advertisement's button.
BuffBlock& PutBuffRow(SceneObject& parent, int id, bool ads) {
    // The position is left at zero because the parent's column places the row. The row is handed
    // over hidden, and whoever asked for it has to show it. `id` only tells rows apart, in the
    // element's name and in the tap name, so it must be unique within the list.
    SceneObject& row = Element(parent, "row " + std::to_string(id), {0.5f, 1}, {0, 0}, kBuffRow);
    row.SetActive(false);
    row.Add<Panel>(ads ? Card(Color::Hex(0xFFF4D2), Color::Hex(0xFFE2A0), 18)
                       : Card(Color::Hex(0xFFFFFF), Color::Hex(0xFFF8EA), 18));
    BuffBlock& block = row.Add<BuffBlock>();

    // The tile spans 10 to 88 from the row's left edge: a margin of 10 plus half of 78 gives its
    // centre.
    SceneObject& tile = Element(row, "tile", {0, 0.5f}, {10 + 39, 0}, {78, 78});
    tile.Add<Panel>(ads ? Gradient(Color::Hex(0xFFE58A), Color::Hex(0xFFB347), 16)
                        : Gradient(Color::Hex(0xBFE8FF), Color::Hex(0x7CC4F4), 16));
    block._buffIcon = Element(tile, "icon", {0.5f, 0.5f}, {0, 0}, {56, 56}).Add<Image>("", 1.5f);

    // The texts start here, 12 after the tile. The button covers 332 to 456 of the row's 468, so
    // they must end before 332: the name runs from 100 to 320, the level from 236 to 292 and its
    // maximum on to 324.
    const float left = 100;
    block._name = PageText(row, "name", {0, 1}, {left + 110, -22}, {220, 30}, 22);
    block._progressSlider =
        Element(row, "slider", {0, 0.5f}, {left + 64, 0}, {128, 14}).Add<Slider>(ads ? Skins::kOrange : Skins::kGreen);
    // "Lvl 2" against "/5".
    Text& level = PageText(row, "level", {0, 0.5f}, {left + 136 + 28, 0}, {56, 22}, 17);
    level.SetAlignment(HorizontalAlign::Right);
    block._currentLevelText = level;
    // Beside the level, and hidden with it before the first level.
    block._maxLevelText = PageText(level.Object(), "max", {1, 0.5f}, {16, 0}, {32, 22}, 17);

    // The effect of this level, an arrow, and the next level's.
    block._currentBuffEffectText = PageText(row, "effect", {0, 0}, {left + 32, 22}, {64, 28}, 22, kEffectNow);
    // The effect line is packed without gaps: this level's effect from 100 to 164, the arrow to
    // 188 and the next effect to 252. Widening one means moving those after it.
    SceneObject& arrow = Element(row, "arrow", {0, 0}, {left + 76, 22}, {24, 26});
    Label(arrow, "", 22, kEffectNow, false).SetText("»");
    block._arrow = arrow;
    block._nextBuffEffectText = PageText(row, "next effect", {0, 0}, {left + 88 + 32, 22}, {64, 28}, 22, kEffectNext);
    SceneObject& next = Element(row, "next", {0, 0}, {left + 156 + 36, 21}, {72, 20});
    Text& caption = Label(next, "", 14, kEffectNow, false);
    caption.SetKey("Main/nextLvl");
    caption.SetAlignment(HorizontalAlign::Left);
    // The block gets the whole object here, not the text, since the caption's words are fixed by
    // the key above.
    block._nextText = next;

    SceneObject& buy = Element(row, "buy", {1, 0.5f}, {-12 - 62, 0}, {124, 60});
    PanelStyle face = PanelStyle::Button(ads ? Skins::kBlue : Skins::kGreen, 18, true);
    face.greyWhenDisabled = true;
    buy.Add<Panel>(face);
    buy.Add<TapTarget>("buffs/row_" + std::to_string(id));
    Button& button = buy.Add<Button>();
    // Both handlers belong to the block on this same row, so the button needs no knowledge of
    // which buff it sells.
    if (ads) {
        button._onClick.Add(&block, &BuffBlock::ShowAds);
    } else {
        button._onClick.Add(&block, &BuffBlock::Upgrade);
    }
    block._button = button;
    block._currencyIcon = Element(buy, "currency", {0.5f, 0.5f}, {-34, 3}, {34, 34}).Add<Image>("", 1.5f);
    Text& price = Label(Element(buy, "price", {0.5f, 0.5f}, {22, 3}, {64, 36}), "", 26);
    price.SetAlignment(HorizontalAlign::Left);
    block._priceText = price;

    // Over the button at the top level.
    SceneObject& top = Element(row, "max level", {1, 0.5f}, {-12 - 62, 0}, {124, 60});
    // Same place and size as the button, and made after it so that it is drawn on top.
    top.Add<Panel>(PanelStyle::Button(Skins::kOrange, 18, true));
    Label(Filled(top, "text", 6), "", 20).SetKey("Main/word_maxLvl");
    top.SetActive(false);
    block._maxLevelPanel = top;
    return block;
}

/// The discount's price mark: the row's currency icon turns to a ticket while the player holds tickets.
ButtonIconChanger& PutDiscountMark(BuffBlock& discountRow, const Wallet& wallet) {
    ButtonIconChanger& mark = discountRow.Object().Add<ButtonIconChanger>();
    // This is the very image that the block holds as its currency icon, not a second one, so the
    // block and the mark both act on one picture. The row must therefore be complete before this
    // is called.
    mark._icon = discountRow._currencyIcon;
    mark._ticketIcon = kTicketMark;
    mark._youTubeIcon = wallet.GetCurrencyIcon(TypeCurrency::Free);
    return mark;
}

// Fills the buff window. `holder` carries the logic, `BuffWindow` and `BuffData`, while `page`
// carries what is seen. `table` must have passed `ReadBuffs`, as its size sets both the list's
// height and the advertisement row's id.
BuffWindow& PutBuffRows(SceneObject& holder, SceneObject& page, const std::vector<BuffProperty>& table,
                        DiscountByAds& discount, const Wallet& wallet) {
    // The height counts the advertisement row too. For seven rows it is 7 * 104 - 6 = 722, so the
    // list's centre lies 60 + 361 = 421 below the page's top and its upper edge meets the ribbon's
    // space.
    const float height = static_cast<float>(table.size()) * (kBuffRow.y + kBuffRowGap) - kBuffRowGap;
    SceneObject& list = Element(page, "rows", {0.5f, 1}, {0, -kRibbonSpace - height / 2}, {kBuffRow.x, height});
    Stack& column = list.Add<Stack>(Stack::Direction::Column, kBuffRowGap);
    column._alignment = {0.5f, 1};

    BuffWindow& window = holder.Add<BuffWindow>();
    window._blocksContainer = list;
    BuffData& data = holder.Add<BuffData>();
    data._properties = table;
    window._buffData = data;
    // The buff-price row stands in the list before the window starts; the template's rows get the ids 1, 2, ...
    BuffBlock& discountRow = PutBuffRow(list, static_cast<int>(table.size()), true);
    // This row doesn't come through the template, so it is shown here.
    discountRow.Object().SetActive(true);
    discount._iconChanger = PutDiscountMark(discountRow, wallet);
    // The count is shared because the template outlives this function and may be copied; a plain
    // captured number would start again in each copy. It is raised before use, so the first row
    // gets 1, and six regular rows reach 6, clear of the advertisement row's 7.
    auto made = std::make_shared<int>(0);
    window._buffBlockTemplate = [made](SceneObject& parent) -> BuffBlock& {
        return PutBuffRow(parent, ++*made, false);
    };
    return window;
}

// The food-upgrade window.

struct StatKeys {
    std::string_view stat;
    const char* levelKey;
    // The member of `UpgradeByFoodButtons` that receives the card's view, which lets one loop fill
    // six differently named members.
    Ref<UpgradeFoodStatsView> UpgradeByFoodButtons::*view;
};

// The views of the window in its order, with the stat's saved level key.
constexpr StatKeys kStats[] = {
    {"moveSpeed", CharacterStats::kMoveSpeedLvlKey, &UpgradeByFoodButtons::MoveSpeed},
    {"buildingSpeed", CharacterStats::kBuildingSpeedLvlKey, &UpgradeByFoodButtons::BuildingSpeed},
    {"wood", CharacterStats::kWoodGatheringLvlKey, &UpgradeByFoodButtons::WoodGatheringSpeed},
    {"stone", CharacterStats::kStoneGatheringLvlKey, &UpgradeByFoodButtons::StoneGatherinSpeed},
    {"food", CharacterStats::kFoodGatheringLvlKey, &UpgradeByFoodButtons::FoodGatherinSpeed},
    {"iron", CharacterStats::kIronGatheringLvlKey, &UpgradeByFoodButtons::IronGatherinSpeed},
};

// Builds one card. The texts, icon and tutorial lock come from the content's `entry`, the saved
// level's key from `keys`; the caller must pass a pair for the same stat.
UpgradeFoodStatsView& PutUpgradeCard(SceneObject& page, const Data& entry, const StatKeys& keys, int index,
                                     int maxLevel) {
    // Two columns, filled left to right: even indexes go left, odd ones right, and `index / 2`
    // drops the remainder to give the line. Index 3 lands at x = 118 and y = -60 - 113 - 236 =
    // -409.
    const float x = (index % 2 == 0 ? -1.f : 1.f) * (kUpgradeCard.x + kUpgradeGap) / 2;
    const float y = -kRibbonSpace - kUpgradeCard.y / 2 - static_cast<float>(index / 2) * (kUpgradeCard.y + kUpgradeGap);
    // The name also forms the text key and the button's tap name, so changing it in the content
    // changes both.
    const std::string& name = entry["name"].String();
    SceneObject& card = Element(page, name, {0.5f, 1}, {x, y}, kUpgradeCard);
    card.Add<Panel>(Card(Color::Hex(0xFFFFFF), Color::Hex(0xFFF8EA), 20));
    UpgradeFoodStatsView& view = card.Add<UpgradeFoodStatsView>();
    view._nameAnalytic = entry["analytics"].String();
    view._prefLvlUpgrade = keys.levelKey;
    view._blockFirstView = entry["lockedAtTutorial"].Bool();
    view._maxLvl = maxLevel;

    // From the card's top the tile covers 8 to 108, the name 114 to 146 and the button 154 to 214,
    // out of 226.
    SceneObject& tile = Element(card, "tile", {0.5f, 1}, {0, -8 - 50}, {kUpgradeCard.x - 16, 100});
    tile.Add<Panel>(Gradient(Color::Hex(0xBFE8FF), Color::Hex(0x8FD0F7), 16));
    Element(tile, "icon", {0.5f, 0.5f}, {0, 0}, {70, 70}).Add<Image>(entry["icon"].String(), 1.5f);
    // The count of upgrades bought, white on the tile; empty before the first.
    Text& level = Label(Element(tile, "level", {0, 1}, {8 + 40, -6 - 14}, {80, 28}), "", 20);
    level.SetAlignment(HorizontalAlign::Left);
    view._currentLvl = level;
    Label(Element(card, "name", {0.5f, 1}, {0, -8 - 100 - 22}, {kUpgradeCard.x - 20, 32}), "", 23, kPageText, false)
        .SetKey("Upgrades/" + name);

    SceneObject& buy = Element(card, "buy", {0.5f, 0}, {0, 12 + 30}, {160, 60});
    PanelStyle face = PanelStyle::Button(Skins::kGreen, 18, true);
    face.greyWhenDisabled = true;
    buy.Add<Panel>(face);
    // The tutorial's hint on the move-speed card copies this tap name when it is put on the
    // button, so the target must be there by then.
    buy.Add<TapTarget>("upgrades/" + name);
    view._button = buy.Add<Button>();
    view._icon = Element(buy, "food", {0.5f, 0.5f}, {-38, 3}, {34, 34}).Add<Image>("🍎", 1.5f);
    Text& price = Label(Element(buy, "price", {0.5f, 0.5f}, {22, 3}, {72, 36}), "", 26);
    price.SetAlignment(HorizontalAlign::Left);
    view._priceTxt = price;

    SceneObject& top = Element(card, "max level", {0.5f, 0}, {0, 12 + 30}, {160, 60});
    top.Add<Panel>(PanelStyle::Button(Skins::kOrange, 18, true));
    Label(Filled(top, "text", 6), "", 20).SetKey("Main/word_maxLvl");
    top.SetActive(false);
    view._maxLvlPlane = top;
    return view;
}

// Stops content that would stall the tutorial, whose early trips bring in little food: a price of
// 7 passes, 8 fails. It only checks; the price isn't handed to the cards here.
void CheckFirstPrice(const Data& stats) {
    const Data& price = stats["prices"]["moveSpeed"];
    if (price.Int() > kFirstMoveSpeedPriceAtMost) {
        price.Fail("the first move-speed upgrade is bought in the tutorial and must cost at most 7 food");
    }
}

// Makes the cards in the content's order and gives each view to its member of the returned
// component. `views` is an output: it is expected empty and ends with the six views in the same
// order.
UpgradeByFoodButtons& PutUpgradeCards(SceneObject& holder, SceneObject& shown, SceneObject& page, const Data& file,
                                      std::vector<Ref<UpgradeFoodStatsView>>& views) {
    file.AllowOnly({"maxLevel", "upgrades"});
    const int maxLevel = file["maxLevel"].Int();
    const std::vector<Data>& entries = file.Items("upgrades");
    // Checked before the loop, which indexes `kStats` by the entry's position; a seventh entry
    // would read past its end.
    if (entries.size() != std::size(kStats)) file.Fail("the food window has six upgrades");
    UpgradeByFoodButtons& buttons = holder.Add<UpgradeByFoodButtons>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Data& entry = entries[i];
        entry.AllowOnly({"stat", "name", "analytics", "icon", "lockedAtTutorial"});
        // The position alone picks the saved key and the member, while the name and icon come from
        // the entry. With two entries swapped, a card would show one stat and raise the level of
        // another.
        if (entry["stat"].String() != kStats[i].stat)
            entry["stat"].Fail("the upgrades are move speed, building speed, wood, stone, food and iron, in order");
        UpgradeFoodStatsView& view = PutUpgradeCard(page, entry, kStats[i], static_cast<int>(i), maxLevel);
        buttons.*kStats[i].view = view;
        views.push_back(view);
    }
    // Set after the loop, when the list has all six views.
    shown.Add<UnblockButtonsFood>()._foodsBtns = views;
    return buttons;
}

}  // namespace

// Needs the HUD's root and canvas and a wallet in the registry, all of which are used without a
// check. The tutorial is put after this, since it takes the returned windows.
UpgradeWindows PutUpgradeWindows(SceneAssembly& assembly, Hud& hud, InstanceCollection& registry) {
    SceneObject& root = *hud.root;

    // The multipliers, and the reward that lowers their prices.
    SceneObject& services = assembly.root.AddChild("buffs");
    BuffsForGems& buffs = services.Add<BuffsForGems>();
    DiscountByAds& discount = services.Add<DiscountByAds>();
    // The registry gets plain addresses; the components belong to the `buffs` object under the
    // map's root.
    registry._buffsForGems = &buffs;
    registry._discountByAds = &discount;

    SceneObject* buffPage = nullptr;
    OpenCloseSelf& buffWindow = BuildWindow(*hud.canvas, "buffs", "Main/buffs_title", kBuffWindowSize, &buffPage);
    const std::vector<BuffProperty> table = ReadBuffs(Content::Load("economy/buffs.yaml"));
    // `BuildWindow` has set `buffPage` by now, and `discount` must already exist because its icon
    // changer is attached while the rows are made.
    BuffWindow& rows = PutBuffRows(buffWindow.Object(), *buffPage, table, discount, *registry.Wallet());
    // Before the offline earnings and the storages read the multipliers.
    assembly.startFirst.push_back(&rows);
    Button& buffButton = HudButton(root, "buffs button", "hud/buffs", {0, 1}, {12 + kSideButton.x / 2, -236},
                                   kSideButton, Skins::kPurple, "🚀", "Main/btn_boost");
    buffButton._onClick.Add(&buffWindow, &OpenCloseSelf::Open);
    rows._newLable = Badge(buffButton.Object(), "new", "Main/word_new", 52);

    SceneObject* upgradePage = nullptr;
    OpenCloseSelf& upgradeWindow =
        BuildWindow(*hud.canvas, "upgrades", "Main/upgrades_title", kUpgradeWindowSize, &upgradePage);
    CheckFirstPrice(Content::Load("characters/stats.yaml"));
    std::vector<Ref<UpgradeFoodStatsView>> views;
    UpgradeByFoodButtons& upgrades = PutUpgradeCards(upgradeWindow.Object(), *upgradeWindow._obj, *upgradePage,
                                                     Content::Load("economy/upgrades.yaml"), views);
    Button& upgradeButton = HudButton(root, "upgrades button", "hud/upgrades", kHudRowAnchor, HudRowSlot(1), kHudButton,
                                      Skins::kBlue, "⭐", "Main/btn_upgrades");
    upgradeButton._onClick.Add(&upgradeWindow, &OpenCloseSelf::Open);
    RedDotUpgrade& dot = upgradeButton.Object().Add<RedDotUpgrade>();
    dot._redDot = Badge(upgradeButton.Object(), "red dot", "", 28);
    // Filled by `PutUpgradeCards` above, so the dot must be set up after the cards; it watches the
    // same views as the window.
    dot._foodViews = views;

    // The values are matched to the struct's fields by position. The two windows share a type, as
    // do the two buttons, so swapping a pair would still compile and send the tutorial's hints to
    // the wrong one.
    return {buffWindow, rows, buffs, buffButton, upgradeWindow, upgrades, upgradeButton};
}
