#include "scenes/CraftWindow.h"

#include <string>

#include "economy/CraftBlock.h"
#include "economy/CraftManager.h"
#include "economy/CraftTabs.h"
#include "economy/PriceBlock.h"
#include "economy/ShowTabCrafts.h"
#include "economy/UniqueCraftAvailableHint.h"
#include "economy/craftBlock_GoToButton.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PopUp.h"
#include "platform/input/TapTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"
#include "services/CloseCurrentHint.h"

namespace {

constexpr Vec2 kWindowSize{500, 800};
constexpr Vec2 kBlockSize{452, 172};
constexpr float kBlockGap = 10;
// The lists' insets from the page: under the ribbon at the top, and at the bottom over or above the tab bar.
constexpr float kListSide = 8;
constexpr float kListTop = 56;
constexpr float kListBottom = 12;
constexpr float kTabBar = 78;
// The bottom strip of a block, where the price and the button stand and a lock covers them.
constexpr float kStripLeft = 132;
constexpr float kStripHeight = 64;
// The tutorial's bubble over a block's buy button, on the block's description.
constexpr Vec2 kBlockHint{250, 52};
constexpr Color kCard = Color::Hex(0xFFFFFF);
constexpr Color kCardLine = Color::Hex(0xE2BF86);
constexpr Color kCooldown = Color::Hex(0x9E4A14);

PanelStyle Card(Color top, Color bottom) {
    PanelStyle style = Gradient(top, bottom, 18);
    style.outline = 2;
    style.outlineColor = kCardLine;
    return style;
}

Text& PageText(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize) {
    Text& text = Label(Element(parent, name, anchor, position, size), "", fontSize, kPageText, false);
    text.SetAlignment(HorizontalAlign::Left);
    return text;
}

/// Names a block's buy button after its craft once the table has filled the block, for scripts to find, and points
/// the block's tutorial hint at it.
class CraftTargetName : public Component {
public:
    Ref<CraftBlock> _block;
    Ref<TapTarget> _target;
    Ref<TapHint> _hint;

private:
    void OnEnable() override {
        if (!_block || _block->CraftName.empty()) return;
        const std::string name = "craft/" + _block->CraftName;
        if (_target) _target->_name = name;
        if (_hint) _hint->_target = name;
    }
};

/// The tutorial's bubble over a regular block's buy button. Buying closes it first, which saves the next step; the
/// craft's finish shows that step.
void PutBlockHint(CraftBlock& block, SceneObject& buy, Button& button, CraftTargetName& naming) {
    PopUp& popUp = BuildPopUp(buy, "tutorial hint", {0.5f, 1}, {-40, 6 + kBlockHint.y / 2}, kBlockHint, true);
    naming._hint = popUp.Object().Add<TapHint>("");
    CloseCurrentHint& closer = block.Object().Add<CloseCurrentHint>();
    closer._popUp = popUp;
    closer._craftBlock = block;
    button._onClick.Add(&closer, &CloseCurrentHint::Close);
}

/// A lock over the block's bottom strip: it swallows the taps meant for the button under it.
SceneObject& Lock(SceneObject& card, const std::string& name, const Skin& skin, const std::string& icon,
                  Text** textOut) {
    SceneObject& lock = Element(card, name, {1, 0}, {-(kBlockSize.x - kStripLeft) / 2 - 4, kStripHeight / 2 + 6},
                                {kBlockSize.x - kStripLeft - 14, kStripHeight - 8});
    lock.Add<Panel>(PanelStyle::Button(skin, 16));
    if (!icon.empty()) Element(lock, "icon", {0, 0.5f}, {26, 2}, {34, 34}).Add<Image>(icon, 1.5f);
    Text& text = Label(Element(lock, "text", {0.5f, 0.5f}, {20, 2}, {kBlockSize.x - kStripLeft - 80, 40}), "", 18);
    text.SetWrap(true);
    *textOut = &text;
    lock.SetActive(false);
    return lock;
}

/// The shared part of the two block templates.
CraftBlock& BuildBlock(SceneObject& parent, bool unique) {
    SceneObject& object = parent.AddHiddenChild("craft block");
    object.Add<UiRect>(Vec2{0.5f, 1}, Vec2{0}, kBlockSize);
    CraftBlock& block = object.Add<CraftBlock>();

    // The highlight of a block the list scrolled to: an orange ring round the card.
    SceneObject& selection = Filled(object, "selection");
    selection.Add<Panel>(PanelStyle::Flat(Color::Hex(0xFF9A22), 22))._catchesTouches = false;
    selection.SetActive(false);
    block.SelectionImg = selection;
    SceneObject& card = Filled(object, "card", 4);
    card.Add<Panel>(unique ? Card(Color::Hex(0xFFF3C4), Color::Hex(0xFFE08A)) : Card(kCard, Color::Hex(0xFFF8EA)));

    SceneObject& disc = Element(card, "icon disc", {0, 1}, {16 + 52, -16 - 52}, {104, 104});
    PanelStyle sky = Gradient(Color::Hex(0xCDEEFF), Color::Hex(0x8FD0F5), 52);
    sky.outline = 2;
    sky.outlineColor = kCardLine;
    disc.Add<Panel>(sky);
    block.Icon = Filled(disc, "icon", 6).Add<Image>();

    block.TitleText = PageText(card, "title", {0, 1}, {kStripLeft + 110, -24}, {220, 32}, 23);
    Text& level = PageText(card, "level", {1, 1}, {-14 - 44, -24}, {88, 28}, 18);
    level.SetAlignment(HorizontalAlign::Right);
    level._color = kCooldown;
    block.CraftLvlText = level;
    Text& description =
        PageText(card, "description", {0, 1}, {kStripLeft + 150, -(unique ? 59 : 65)}, {300, unique ? 40 : 52}, 15);
    description.SetWrap(true);
    description.SetAlignment(HorizontalAlign::Left, VerticalAlign::Top);
    block.DescriptionText = description;
    if (unique) {
        Text& cooldown = PageText(card, "cooldown", {0, 1}, {kStripLeft + 150, -88}, {300, 20}, 14);
        cooldown._color = kCooldown;
        block.UniqueRepeatEffectTimeText = cooldown;
    }

    // The price labels in a row, left of the button.
    SceneObject& price = Element(card, "price", {0, 0}, {kStripLeft + 70, kStripHeight / 2 + 6}, {140, 44});
    Stack& row = price.Add<Stack>(Stack::Direction::Row, 4.f);
    row._alignment = {0, 0.5f};
    block.PriceBlock = price;

    SceneObject& buy = Element(card, "buy", {1, 0}, {-12 - 75, kStripHeight / 2 + 6}, {150, 56});
    block.BuyCraft = buy;
    PanelStyle face = PanelStyle::Button(Skins::kGreen, 18, true);
    face.greyWhenDisabled = true;
    block.buyCraftImg = buy.Add<Panel>(face);
    TapTarget& target = buy.Add<TapTarget>("craft/");
    Button& button = buy.Add<Button>();
    block._craftUpgradeText = Label(Filled(buy, "label", 6), "", 22);
    CraftTargetName& naming = object.Add<CraftTargetName>();
    naming._block = block;
    naming._target = target;
    if (!unique) PutBlockHint(block, buy, button, naming);
    button._onClick.Add(&block, &CraftBlock::BtnUpgrade);
    block._btnBuy = button;

    // The locks, the most pressing last so that it lies on top.
    Text* text = nullptr;
    block.PlugMaxLvl = Lock(card, "max level", Skins::kOrange, "⭐", &text);
    text->SetKey("Main/word_maxLvl");
    block.PlugSaveCharacterFirst = Lock(card, "rescue lock", Skins::kPurple, "⛓️", &text);
    text->SetKey("Main/word_rescueFirst");
    block.PlugCurrentDay = Lock(card, "day lock", Skins::kDisabled, "🗓️", &text);
    block._craftDayPlugText = *text;
    SceneObject& plug = Lock(card, "dependency lock", Skins::kBlue, "", &text);
    block._plugText = *text;
    block.PlugIcon = Element(plug, "icon", {0, 0.5f}, {28, 2}, {40, 40}).Add<Image>();
    plug.Add<TapTarget>("craft/need");
    plug.Add<Button>()._onClick.Add(&block, &CraftBlock::SnapTo);
    block.Plug = plug;
    block.PlugCraftBefore = Lock(card, "previous craft lock", Skins::kDisabled, "🔒", &text);
    block._plugCraftBeforeText = *text;
    return block;
}

CraftBlock& BuildRegularBlock(SceneObject& parent) {
    CraftBlock& block = BuildBlock(parent, false);
    // The axe hints after the tutorial.
    craftBlock_GoToButton& hints = block.Object().Add<craftBlock_GoToButton>();
    hints._craftBlock = block;
    // Over the axe's own button, inside its card, so that it hides nothing of the card above.
    hints._mainHintOnBtn = BuildPopUp(block.Object(), "axe hint", {1, 0}, {-122, kStripHeight + 45}, {220, 70}, false);
    hints._popUpTemplate = [](SceneObject& on) -> PopUp& {
        return BuildPopUp(on, "strong axe hint", {0.5f, 0.5f}, {0, 0}, {220, 70}, false);
    };
    return block;
}

PriceBlock& BuildPriceLabel(SceneObject& parent) {
    SceneObject& object = parent.AddHiddenChild("price");
    object.Add<UiRect>(Vec2{0, 0.5f}, Vec2{0}, Vec2{68, 40});
    PriceBlock& label = object.Add<PriceBlock>();
    label.Icon = Element(object, "icon", {0, 0.5f}, {15, 0}, {30, 30}).Add<Image>("", 1.5f);
    label.Text = PageText(object, "amount", {0, 0.5f}, {32 + 18, 0}, {36, 26}, 19);
    return label;
}

/// A scrolled list on the page, stretched between the ribbon and the bottom; its content holds the blocks.
SceneObject& PutList(SceneObject& page, const std::string& name, ScrollView** scrollOut) {
    SceneObject& viewport = page.AddChild(name);
    UiRect& rect = viewport.Add<UiRect>();
    rect.SetAnchors(Vec2{0}, Vec2{1});
    rect.SetSize({-2 * kListSide, -(kListTop + kListBottom)});
    rect.SetPosition({0, (kListBottom - kListTop) / 2});
    // The page's cream, so that the tab bar under the list is hidden until it is uncovered.
    viewport.Add<Panel>(Gradient(Color::Hex(0xFFF3DA), Color::Hex(0xFFEBC8), 18));
    ScrollView& scroll = viewport.Add<ScrollView>();
    SceneObject& content = viewport.AddChild("blocks");
    UiRect& contentRect = content.Add<UiRect>();
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSize({0, 0});
    Stack& column = content.Add<Stack>(Stack::Direction::Column, kBlockGap);
    column._fitContent = true;
    column._padding.top = column._padding.bottom = 4;
    scroll._content = &contentRect;
    *scrollOut = &scroll;
    return content;
}

/// One tab of the bar: a cream button with its blue active face and a label over both.
Button& PutTab(SceneObject& bar, const std::string& name, float x, const std::string& key, SceneObject** activeOut) {
    SceneObject& object = Element(bar, name, {0.5f, 0.5f}, {x, 0}, {214, 60});
    object.Add<Panel>(PanelStyle::Button(Skins::kCream, 18));
    object.Add<TapTarget>("craft/" + name);
    Button& button = object.Add<Button>();
    SceneObject& active = Filled(object, "active");
    active.Add<Panel>(PanelStyle::Button(Skins::kBlue, 18))._catchesTouches = false;
    active.SetActive(false);
    *activeOut = &active;
    Label(Filled(object, "label", 6), "", 21).SetKey(key);
    return button;
}

Button& PutHudButton(Hud& hud) {
    SceneObject& object = Element(*hud.root, "craft button", kHudRowAnchor, HudRowSlot(0), kHudButton);
    object.Add<Panel>(PanelStyle::Button(Skins::kOrange, 20, true));
    object.Add<TapTarget>("hud/craft");
    Button& button = object.Add<Button>();
    Element(object, "icon", {0.5f, 0.5f}, {0, 10}, {42, 42}).Add<Image>("🔨", 1.5f);
    Label(Element(object, "label", {0.5f, 0}, {0, 14}, {kHudButton.x - 8, 24}), "", 20).SetKey("Main/btn_craft");
    return button;
}

}  // namespace

CraftWindow PutCraftWindow(Hud& hud, InstanceCollection& registry) {
    SceneObject* page = nullptr;
    OpenCloseSelf& window = BuildWindow(*hud.canvas, "craft", "Main/craft_title", kWindowSize, &page);
    Button& hudButton = PutHudButton(hud);
    hudButton._onClick.Add(&window, &OpenCloseSelf::Open);

    SceneObject& bar = Element(*page, "tabs", {0.5f, 0}, {0, kListBottom + kTabBar / 2 - 4}, {460, kTabBar});
    SceneObject* regularActive = nullptr;
    SceneObject* uniqueActive = nullptr;
    Button& regularTab = PutTab(bar, "tab_0", -112, "Main/craft_tab_regular", &regularActive);
    Button& uniqueTab = PutTab(bar, "tab_1", 112, "Main/craft_tab_unique", &uniqueActive);
    SceneObject& fresh = Element(uniqueTab.Object(), "new", {1, 1}, {-20, -2}, {68, 30});
    fresh.Add<Panel>(PanelStyle::Button(Skins::kRed, 14))._catchesTouches = false;
    Label(Filled(fresh, "text", 3), "", 16).SetKey("Main/word_new");
    fresh.SetActive(false);

    // Over the tab bar, which they cover until its day.
    ScrollView* regularScroll = nullptr;
    ScrollView* uniqueScroll = nullptr;
    SceneObject& regular = PutList(*page, "crafts", &regularScroll);
    SceneObject& unique = PutList(*page, "unique crafts", &uniqueScroll);
    Perehodnik& holder = regular.Add<Perehodnik>();
    holder.ScrollView = regularScroll;
    holder.ContentPanel = regular.Get<UiRect>();

    // The window's own parts stay shown with it; the holder runs the steps that must come while it is closed.
    SceneObject& shown = *window._obj;
    CraftTabs& tabs = shown.Add<CraftTabs>();
    tabs._tab = {&regularScroll->Object(), &uniqueScroll->Object()};
    tabs._tabActive = {regularActive, uniqueActive};
    regularTab._onClick.Bind(tabs, [&tabs] { tabs.BtnSelectTab(0); });
    uniqueTab._onClick.Bind(tabs, [&tabs] { tabs.BtnSelectTab(1); });
    ShowTabCrafts& tabBar = window.Object().Add<ShowTabCrafts>();
    tabBar._crafts = regularScroll->Object().Get<UiRect>();
    tabBar._uniqueCrafts = uniqueScroll->Object().Get<UiRect>();
    tabBar._listOffsetWithTabs = {kListSide, kListBottom + kTabBar};
    UniqueCraftAvailableHint& hint = window.Object().Add<UniqueCraftAvailableHint>();
    hint._lable = fresh;
    uniqueTab._onClick.Add(&hint, &UniqueCraftAvailableHint::HideHint);

    registry._craftWindowOpenClose = &window;
    registry.CraftWindow = &shown;
    registry.BtnCraftWindow = &hudButton;
    return {window,
            hudButton,
            regular,
            unique,
            *regularScroll,
            tabs,
            tabBar,
            hint,
            [](SceneObject& parent) -> CraftBlock& { return BuildRegularBlock(parent); },
            [](SceneObject& parent) -> CraftBlock& { return BuildBlock(parent, true); },
            [](SceneObject& parent) -> PriceBlock& { return BuildPriceLabel(parent); }};
}

void HandCraftWindowTo(CraftManager& manager, const CraftWindow& window) {
    manager._craftBlockTemplate = window.blockTemplate;
    manager._craftBlockTemplateUnique = window.uniqueBlockTemplate;
    manager._priceBlockTemplate = window.priceTemplate;
    manager._blockParent = &window.regularList;
    manager._blockParentUnique = &window.uniqueList;
}
