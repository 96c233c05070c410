#include "scenes/CharacterWindow.h"

#include <string>

#include "characters/CharTab.h"
#include "characters/CharacterStatsWindow.h"
#include "characters/ChatBtnView.h"
#include "characters/LevelSystemCharacter.h"
#include "characters/LoaderStats.h"
#include "economy/TypeCurrency.h"
#include "frame/CanvasUIScreens.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"
#include "scenes/Interface.h"

namespace {

constexpr Vec2 kWindowSize{500, 800};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr float kCharButton = 66;  // the round character buttons
constexpr float kCharButtonGap = 10;
constexpr float kBalanceStep = 92;
// The white of the cards on the page, and the deeper cream of the tray under the character buttons.
constexpr Color kCard = Color::Hex(0xFFFFFF);
constexpr Color kTray = Color::Hex(0xF5D9A8);

PanelStyle Card(float radius) {
    PanelStyle style = PanelStyle::Flat(kCard, radius);
    style.outline = 2;
    style.outlineColor = Color::Hex(0xE2BF86);
    return style;
}

Text& PageLabel(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize) {
    return Label(Element(parent, name, anchor, position, size), "", fontSize, kPageText, false);
}

/// The portrait, the skill's title and icon, and the phrase in a bubble.
void PutPortrait(SceneObject& page, CharTab& tab) {
    SceneObject& card = Element(page, "portrait card", kTop, {0, -150}, {452, 236});
    card.Add<Panel>(Card(22));
    SceneObject& ring = Element(card, "avatar ring", {0, 0.5f}, {18 + 84, 0}, {168, 168});
    PanelStyle disc = Gradient(Color::Hex(0x9FDCFF), Color::Hex(0x4AA3EE), 84);
    disc.outline = 3;
    ring.Add<Panel>(disc);
    tab._avatar = Filled(ring, "avatar", 6).Add<Image>();

    SceneObject& skill = Element(card, "skill", {1, 1}, {-12 - 118, -34}, {236, 44});
    tab._skillIcon = Element(skill, "icon", {0, 0.5f}, {22, 0}, {40, 40}).Add<Image>("", 1.5f);
    Text& title = PageLabel(skill, "title", {0, 0.5f}, {48 + 94, 0}, {188, 36}, 24);
    title.SetAlignment(HorizontalAlign::Left);
    tab._title = title;

    SceneObject& bubble = Element(card, "phrase", {1, 0}, {-12 - 118, 22 + 65}, {236, 130});
    // The character's words, on a page of their own beside the portrait.
    PanelStyle words = PanelStyle::Bubble();
    words.tail = 0;
    words.top = words.bottom = Color::Hex(0xFFF6DF);
    bubble.Add<Panel>(words)._catchesTouches = false;
    Text& phrase = Label(Filled(bubble, "text", 12), "", 17, kPageText, false);
    phrase.SetWrap(true);
    tab._phraseText = phrase;
}

/// The level line and slider, the bonus of the next level, the upgrade button with its price and the max-level
/// panel over it.
void PutUpgrade(SceneObject& page, CharTab& tab) {
    Text& level = PageLabel(page, "level", kTop, {0, -300}, {300, 32}, 24);
    tab._levelText = level;
    tab._levelSlider = Element(page, "level slider", kTop, {0, -338}, {400, 22}).Add<Slider>(Skins::kOrange);

    SceneObject& bonus = Element(page, "bonus", kTop, {0, -428}, {300, 120});
    bonus.Add<Panel>(Card(20));
    tab._nextLevelText = PageLabel(bonus, "next level", kTop, {0, -22}, {260, 26}, 19);
    tab._percentText = Label(Element(bonus, "percent", kBottom, {0, 40}, {260, 60}), "", 46);

    SceneObject& buttonObject = Element(page, "upgrade", kTop, {0, -554}, {300, 84});
    PanelStyle face = PanelStyle::Button(Skins::kGreen, 22, true);
    face.greyWhenDisabled = true;
    buttonObject.Add<Panel>(face);
    buttonObject.Add<TapTarget>("character/upgrade");
    Button& button = buttonObject.Add<Button>();
    button._onClick.Bind(tab, [&tab] { tab.BuyUpgrade(0); });
    tab._upgradeButton = button;
    tab._currencyIcon = Element(buttonObject, "currency", {0.5f, 0.5f}, {-50, 4}, {50, 50}).Add<Image>("", 1.5f);
    Text& price = Label(Element(buttonObject, "price", {0.5f, 0.5f}, {30, 4}, {110, 48}), "", 34);
    price.SetAlignment(HorizontalAlign::Left);
    tab._priceText = price;

    // Over the button at the top level, catching its taps.
    SceneObject& top = Element(page, "max level", kTop, {0, -554}, {300, 84});
    top.Add<Panel>(PanelStyle::Button(Skins::kOrange, 22, true));
    Element(top, "star", {0, 0.5f}, {44, 4}, {46, 46}).Add<Image>("⭐", 1.5f);
    Label(Element(top, "text", {0.5f, 0.5f}, {22, 4}, {200, 44}), "", 28).SetKey("Main/word_maxLvl");
    top.SetActive(false);
    tab._maxLevelPanel = top;
}

void PutBalances(SceneObject& page, CharTab& tab) {
    const std::string icons[CharTab::kBalances] = {"💎", "💊", "🧪", "🔮", "📜"};
    for (std::size_t i = 0; i < CharTab::kBalances; ++i) {
        tab._currencyIcons[CharTab::kBalanceCurrencies[i]] = icons[i];
        const float x = (static_cast<float>(i) - 2) * kBalanceStep;
        SceneObject& pill = Element(page, "balance " + std::to_string(i), kBottom, {x, 142}, {86, 38});
        pill.Add<Panel>(PanelStyle::Flat(Color::Hex(0x211840, 0.74f), 19));
        tab._balanceIcons[i] = Element(pill, "icon", {0, 0.5f}, {18, 0}, {32, 32}).Add<Image>(icons[i], 1.5f);
        Text& count = Label(Element(pill, "count", {0, 0.5f}, {36 + 24, 0}, {46, 26}), "", 19);
        count.SetAlignment(HorizontalAlign::Left);
        tab._balanceTexts[i] = count;
    }
}

/// One round button per skill, in character-id order; each holds its skill and opens its character.
void PutCharacterButtons(SceneObject& page, CharTab& tab) {
    SceneObject& tray = Element(page, "characters", kBottom, {0, 58}, {468, 92});
    tray.Add<Panel>(PanelStyle::Flat(kTray, 26));
    const std::vector<Data> skills = Content::Load("characters/skills.yaml").Items("skills");
    // The buttons of absent characters are hidden, and the shown ones close up in the middle.
    SceneObject& line = Filled(tray, "line");
    line.Add<Stack>(Stack::Direction::Row, kCharButtonGap);
    for (std::size_t i = 0; i < skills.size(); ++i) {
        SceneObject& row = Element(line, "char " + std::to_string(i), {0.5f, 0.5f}, {0, 0}, Vec2{kCharButton});
        LevelSystemCharacter& skill = row.Add<LevelSystemCharacter>();
        LevelSystemCharacter::Read(skills[i], skill);
        if (skill.CharId() != static_cast<int>(i)) skills[i].Fail("the skills must be listed in character-id order");
        ChatBtnView& view = row.Add<ChatBtnView>();
        view._lvlStm = skill;

        // The highlight is a ring round the button while its character is shown.
        SceneObject& highlight = Filled(row, "highlight", -5);
        highlight.Add<Panel>(PanelStyle::Flat(Color::Hex(0xFF9A22), kCharButton / 2 + 5));
        highlight.SetActive(false);
        view._background = highlight;
        SceneObject& face = Filled(row, "face");
        face.Add<Panel>(PanelStyle::Button(Skins::kBlue, kCharButton / 2));
        face.Add<TapTarget>("character/char_" + std::to_string(i));
        Button& button = face.Add<Button>();
        const int id = skill.CharId();
        button._onClick.Bind(tab, [&tab, id] { tab.LoadStats(id); });
        view._charIcon = Filled(face, "avatar", 5).Add<Image>();

        SceneObject& profit = Element(row, "profit", {1, 1}, {-6, -6}, {28, 28});
        PanelStyle badge = PanelStyle::Button(Skins::kGreen, 14);
        badge.outline = 2;
        profit.Add<Panel>(badge)._catchesTouches = false;
        Label(Filled(profit, "plus", 1), "", 22).SetText("+");
        profit.SetActive(false);
        view._profitLabel = profit;
        tab._btnViewsChar.push_back(view);
    }
}

}  // namespace

CharacterWindow PutCharacterWindow(SceneObject& canvas, CanvasUIScreens& screens) {
    SceneObject* page = nullptr;
    OpenCloseSelf& panel = BuildWindow(canvas, "character", "", kWindowSize, &page);
    SceneObject& holder = panel.Object();
    CharacterStatsWindow& window = holder.Add<CharacterStatsWindow>();
    window._panel = panel;
    // The tab is inside the shown part, so that it refreshes only while the window is open.
    SceneObject& shown = *panel._obj;
    CharTab& tab = shown.Add<CharTab>();
    window._tab = tab;
    // The ribbon carries the character's name.
    tab._name = shown.FindDescendant("title")->FindDescendant("text")->Get<Text>();
    // The close button lets the character go and gives the camera and the HUD back.
    Button& close = shown.FindDescendant("close")->Get<Button>();
    close._onClick.Clear();
    close._onClick.Add(&window, &CharacterStatsWindow::CloseWindow);

    PutPortrait(*page, tab);
    PutUpgrade(*page, tab);
    PutBalances(*page, tab);
    PutCharacterButtons(*page, tab);
    screens._characterWindow = window;

    LoaderStats& loader = holder.Add<LoaderStats>();
    for (const Ref<ChatBtnView>& view : tab._btnViewsChar) loader._currentAppTable.push_back(view->LvlSystem());
    return {window, loader};
}
