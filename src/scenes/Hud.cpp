/*
 * Lays out the screen furniture of the game and wires its buttons to the components that act on
 * them. PutHud comes first: it makes the safe area and the root, fills them with the territory,
 * day, unit and night displays, and returns a Hud of pointers into the scene. PutStorageCounters
 * and PutSettings then take that Hud, the one to add the counters under its root, the other to
 * hang the windows on its canvas and connect the settings button. Positions are measured from an
 * anchor on the parent, with y growing upwards, so offsets from a top edge are negative.
 */
#include "scenes/Hud.h"

#include <string>
#include <vector>

#include "economy/ResourcePresenter.h"
#include "economy/ResourceStorage.h"
#include "economy/ResourcesInstance.h"
#include "frame/ClearPrefs.h"
#include "frame/FPSCounter.h"
#include "frame/HudViews.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PlayHaptic.h"
#include "frame/SoundButtons.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"
#include "scenes/Interface.h"
#include "services/LinkTo.h"

namespace {

// Units from the top of the safe area to the first row, and between rows.
constexpr float kTopMargin = 12;
constexpr float kSide = 12;
constexpr const char* kLinksFile = "services/links.yaml";
constexpr float kSideButton = 56;
// The row of the storages' counters under the territory bar, and the rows beneath it.
constexpr float kBadgeRow = 64;
constexpr float kRowGap = 12;
constexpr float kCounterRow = 36;
// The sum is 12 + 64 + 12 + 36 + 12 = 136 units from the top. The day and unit pills start here
// and the night pill is placed under them, so a change to a row above moves them all.
constexpr float kBelowCounters = kTopMargin + kBadgeRow + kRowGap + kCounterRow + kRowGap;
constexpr float kCounterWidth = 118;
constexpr float kCounterGap = 8;
// The pills of the counters: ink at 74%.
constexpr Color kPillColor = Color::Hex(0x211840, 0.74f);

PanelStyle CounterPill() { return PanelStyle::Flat(kPillColor, 17); }

Text& AddText(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize) {
    return Label(Element(parent, name, anchor, position, size), "", fontSize);
}

}  // namespace

/// A button of the look with an emoji icon and, under it, a label of `key` on the lip.
Button& IconButton(SceneObject& parent, const std::string& name, const std::string& target, Vec2 anchor, Vec2 position,
                   Vec2 size, const Skin& skin, const std::string& icon, const std::string& key, Image** iconOut) {
    // An empty target leaves the button without a TapTarget, and an empty key leaves it without a
    // label. The key also decides the icon's size and place. The caller gets the icon's Image
    // through iconOut if it passes a pointer.
    SceneObject& object = Element(parent, name, anchor, position, size);
    object.Add<Panel>(PanelStyle::Button(skin, 16, true));
    if (!target.empty()) object.Add<TapTarget>(target);
    Button& button = object.Add<Button>();
    const bool labelled = !key.empty();
    // The icon is a square sized from the button's height. The 76 high home button has a label, so
    // its icon is 41.8 and sits about 9 units above the middle; the 56 high settings button has
    // none, so its icon is 39.2 and centred.
    const float iconSize = labelled ? size.y * 0.55f : size.y * 0.7f;
    SceneObject& iconObject =
        Element(object, "icon", {0.5f, 0.5f}, {0, labelled ? size.y * 0.12f : 0}, {iconSize, iconSize});
    Image& image = iconObject.Add<Image>(icon, 1.5f);
    if (iconOut) *iconOut = &image;
    if (labelled) Label(Element(object, "label", {0.5f, 0}, {0, 14}, {size.x - 8, 22}), "", 16).SetKey(key);
    return button;
}

/// A wide button of the look with a centred label.
Button& TextButton(SceneObject& parent, const std::string& name, const std::string& target, Vec2 anchor, Vec2 position,
                   Vec2 size, const Skin& skin, const std::string& key) {
    SceneObject& object = Element(parent, name, anchor, position, size);
    object.Add<Panel>(PanelStyle::Button(skin, 18));
    if (!target.empty()) object.Add<TapTarget>(target);
    Button& button = object.Add<Button>();
    // PutLanguages finds this object by the name "label", so the name must not change on its own.
    // With an empty key the text stays blank until the caller sets it.
    Text& label = Label(Filled(object, "label", 6), "", 20);
    if (!key.empty()) label.SetKey(key);
    return button;
}

namespace {

void PutTerritory(Hud& hud) {
    SceneObject& top = *hud.root;
    // The badge with the crystal of the light, and beside it the level line over the growth bar.
    SceneObject& panel = Element(top, "territory", {0, 1}, {kSide + 40 + 100, -kTopMargin - 32}, {200, 50});
    panel.Add<Panel>(CounterPill());
    // The badge covers 12 to 76 units from the left and the panel 52 to 252, so they overlap by
    // 24. Text and bar therefore start 40 units inside the panel, at 92, clear of the badge.
    hud.levelText = &AddText(panel, "level", {0, 1}, {40 + 75, -14}, {150, 22}, 19);
    hud.levelText->SetAlignment(HorizontalAlign::Left);
    hud.territoryBar = &Element(panel, "bar", {0, 0}, {40 + 75, 13}, {150, 14}).Add<Slider>(Skins::kGreen);

    SceneObject& badge = Element(top, "level badge", {0, 1}, {kSide + 32, -kTopMargin - 32}, {64, 64});
    badge.Add<Panel>(PanelStyle::Button(Skins::kBlue, 20));
    Element(badge, "crystal", {0.5f, 0.5f}, {0, 2}, {40, 40}).Add<Image>("💎", 1.5f);
}

void PutDay(Hud& hud) {
    // The pill's centre lies half its height of 36 below the row's start, so it spans 136 to 172
    // units from the top.
    SceneObject& day = Element(*hud.root, "day", {0.5f, 1}, {0, -kBelowCounters - 18}, {300, 36});
    day.Add<Panel>(CounterPill());
    hud.dayText = &AddText(day, "day number", {0, 0.5f}, {52, 0}, {86, 26}, 19);
    // The slider runs from 103 to 273 inside the pill. The sun, centred at 100, overlaps its left
    // end, and the moon, from 272 to 300, sits at its right end.
    hud.daySlider = &Element(day, "day slider", {0, 0.5f}, {100 + 88, 0}, {170, 12}).Add<Slider>(Skins::kOrange);
    Element(day, "sun", {0, 0.5f}, {100, 0}, {30, 30}).Add<Image>("☀️", 1.5f);
    hud.moon = &Element(day, "moon", {1, 0.5f}, {-14, 0}, {28, 28});
    hud.moon->Add<Image>("🌙", 1.5f);
    // The moon's object stays in the Hud so that it can be shown later; the pill starts with the
    // sun alone.
    hud.moon->SetActive(false);
}

void PutUnitCount(Hud& hud) {
    SceneObject& pill = Element(*hud.root, "units", {0, 1}, {kSide + 48, -kBelowCounters - 18}, {96, 36});
    pill.Add<Panel>(CounterPill());
    Element(pill, "icon", {0, 0.5f}, {4 + 15, 0}, {34, 34}).Add<Image>("👷", 1.5f);
    hud.unitCount = &AddText(pill, "count", {0, 0.5f}, {40 + 26, 0}, {52, 26}, 19);
    hud.unitCount->SetAlignment(HorizontalAlign::Left);
    // The view sits on the pill and writes into the same text that the Hud holds, so the two
    // pointers must stay on one object.
    pill.Add<UnitBalanceView>()._text = hud.unitCount;
}

void PutNight(Hud& hud) {
    // Outside the root: the night goes on through the events that hide the HUD.
    hud.night = &Element(*hud.canvas, "night", {0.5f, 1}, {0, -kBelowCounters - 36 - kRowGap - 32}, {300, 64});
    hud.night->Add<Panel>(CounterPill());
    Element(*hud.night, "moon", {0, 0.5f}, {30, 0}, {36, 36}).Add<Image>("🌙", 1.5f);
    hud.nightText = &AddText(*hud.night, "countdown", {0.5f, 1}, {20, -17}, {220, 26}, 19);
    hud.nightSlider = &Element(*hud.night, "night slider", {0.5f, 0}, {20, 16}, {220, 12}).Add<Slider>(Skins::kPurple);
    // The holder has no size and only marks a point 40 units under the pill's lower edge. The
    // button, 52 high and centred on it, begins 14 units below the pill. Both hang under the night
    // object, so they are hidden along with it.
    hud.skipHolder = &Element(*hud.night, "skip", {0.5f, 0}, {0, -40}, {0, 0});
    hud.skipButton = &TextButton(*hud.skipHolder, "skip button", "hud/skip_night", {0.5f, 0.5f}, {0, 0}, {170, 52},
                                 Skins::kPurple, "Main/btn_skip_night");
    hud.night->SetActive(false);
}

/// A settings switch: the icon button in the window, its component on `keeper`, which stays shown, so that the saved
/// state holds from the first frame.
template <class Toggle>
void PutToggle(SceneObject& keeper, SceneObject& row, const std::string& name, float x, const char* on, const char* off,
               const char* key, void (Toggle::*flip)()) {
    Image* icon = nullptr;
    // IconButton fills the icon pointer before it returns, so it can be dereferenced below. The
    // button starts with the "on" picture, and the toggle gets both pictures to swap between.
    Button& button =
        IconButton(row, name, "settings/" + name, {0.5f, 0.5f}, {x, 0}, {104, 104}, Skins::kBlue, on, key, &icon);
    Toggle& toggle = keeper.Add<Toggle>();
    toggle._image = *icon;
    toggle._icons = {on, off};
    // The click goes to the component on the keeper, not to one on the button. The three toggles
    // name their switch methods differently, which is why the method is passed in.
    button._onClick.Add(&toggle, flip);
}

void PutLanguages(SceneObject& canvas, SettingsWindow& settings) {
    SceneObject* page = nullptr;
    OpenCloseSelf& window = BuildWindow(canvas, "languages", "Main/settings_language", {400, 330}, &page);
    settings._languageWindow = window;
    const std::pair<const char*, const char*> languages[] = {{"en", "English"}, {"es", "Español"}};
    float y = 40;
    // The buttons are 64 high and step down by 84, from 40 to -44, which leaves 20 units between
    // them. A further language needs a taller window as well as an entry in the list.
    for (auto [code, name] : languages) {
        Button& button = TextButton(*page, std::string{"lang "} + code, std::string{"languages/"} + code, {0.5f, 0.5f},
                                    {0, y}, {260, 64}, Skins::kBlue, "");
        // Each language is named in itself, so the text is set directly. That is why the button
        // was made with an empty key.
        button.Object().FindDescendant("label")->Get<Text>().SetText(name);
        // The current language is the orange one.
        button.Object().Get<Panel>()._selectedStyle = PanelStyle::Button(Skins::kOrange, 18);
        LangButtonColor& mark = button.Object().Add<LangButtonColor>();
        mark._button = button;
        // The code is what ties the button to its language, and it also ends the object's name and
        // its tap target.
        mark._language = code;
        y -= 84;
    }
}

}  // namespace

ResourceStorageView& PutCounter(SceneObject& parent, const std::string& name, const std::string& icon, int slot,
                                float top) {
    const float width = 4 * kCounterWidth + 3 * kCounterGap;
    // Slots count from the left, 0 to 3, and the row is centred: it is 4 * 118 + 3 * 8 = 496 wide,
    // so slot 0 has its centre at -248 + 59 = -189, and slot 3 at -189 + 3 * 126 = 189. The
    // argument `top` is the distance down to the counter's upper edge, not to its middle.
    const float x = -width / 2 + kCounterWidth / 2 + static_cast<float>(slot) * (kCounterWidth + kCounterGap);
    SceneObject& pill = Element(parent, name, {0.5f, 1}, {x, -top - kCounterRow / 2}, {kCounterWidth, kCounterRow});
    pill.Add<Panel>(CounterPill());
    Image& image = Element(pill, "icon", {0, 0.5f}, {4 + 15, 0}, {34, 34}).Add<Image>(icon, 1.5f);
    Text& quantity = AddText(pill, "quantity", {0, 0.5f}, {38 + 38, 0}, {76, 26}, 19);
    quantity.SetAlignment(HorizontalAlign::Left);
    ResourceStorageView& view = pill.Add<ResourceStorageView>();
    view._quantity = &quantity;
    view._icon = &image;
    // The view is given its own pill as the container, so hiding the container also hides the
    // object the view sits on.
    view._containerView = &pill;
    return view;
}

void PutStorageCounters(Hud& hud, ResourcesInstance& storages) {
    // In the order of the look: wood, stone, iron, then food.
    ResourceStorage* row[] = {storages.Tree(), storages.Stone(), storages.Iron(), storages.Food()};
    for (int i = 0; i < 4; ++i) {
        ResourceStorage& storage = *row[i];
        // The view on the counter, the presenter on the storage, which is always shown: the counter hides while
        // the storage has no room, and then hears when it is unlocked.
        ResourceStorageView& view = PutCounter(*hud.root, std::string(ResourceTypeName(storage.Type())) + " counter",
                                               storage.Icon(), i, kTopMargin + kBadgeRow + kRowGap);
        storage.Object().Get<ResourcePresenter>()._storageView = &view;
        hud.storageCounters.push_back(&view);
    }
}

// Call this before PutStorageCounters and PutSettings, which both read the pointers it sets. The
// Hud is returned by value, but it only points at objects that live under `root`, so a copy stays
// good as long as they do.
Hud PutHud(SceneObject& root) {
    Hud hud;
    SceneObject& screen = root.AddChild("hud canvas");
    screen.Add<UiRect>().Stretch();
    screen.Add<Canvas>();
    // All of the HUD keeps clear of a notch and a home bar; a window is a canvas of its own and dims the whole screen.
    hud.canvas = &screen.AddChild("safe area");
    hud.canvas->Add<UiRect>();
    hud.canvas->Add<SafeAreaFitter>();
    // Canvas and root must be set before the Put functions below, which dereference them at once.
    // What hangs under the root hides with it; the night pill and the windows hang on the canvas
    // instead.
    hud.root = &Filled(*hud.canvas, "hud");

    PutTerritory(hud);
    PutDay(hud);
    PutUnitCount(hud);
    hud.settingsButton = &IconButton(*hud.root, "settings button", "hud/settings", {1, 1},
                                     {-kSide - kSideButton / 2, -kTopMargin - kSideButton / 2},
                                     {kSideButton, kSideButton}, Skins::kBlue, "⚙️", "");

    // Like the night's skip holder, this is a point without size, 60 units from the right edge and
    // 230 from the bottom, with the button centred on it. The holder stays active while the button
    // starts hidden.
    hud.homeHolder = &Element(*hud.root, "home", {1, 0}, {-kSide - 48, 230}, {0, 0});
    hud.homeButton = &IconButton(*hud.homeHolder, "home button", "hud/home", {0.5f, 0.5f}, {0, 0}, {86, 76},
                                 Skins::kBlue, "🏠", "Main/btn_home");
    // Shown by its own check once the camera has left home, not on the first frames of the map.
    hud.homeButton->Object().SetActive(false);
    PutNight(hud);
    return hud;
}

/// The outside links from content/services/links.yaml, in a row of buttons "settings/link_<name>".
void PutLinks(SceneObject& page, float fromTop) {
    const std::vector<Data>& links = Content::Load(kLinksFile).Items();
    // An empty list stops the start just as a third link does, since the row has places for two at
    // most.
    if (links.empty() || links.size() > 2) Content::Load(kLinksFile).Fail("the settings hold one or two links");
    const float width = 190;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Data& entry = links[i];
        entry.AllowOnly({"name", "key", "link"});
        const std::string& address = entry["link"].String();
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test. An address that has the scheme further in, or in capitals, is refused.
        if (address.rfind("https://", 0) != 0) entry["link"].Fail("a link opens over https only");
        // One link stands in the middle. Two are 190 wide with 16 between them: (0 - 0.5) * 206 =
        // -103 for the first and 103 for the second.
        const float x = links.size() == 1 ? 0 : (static_cast<float>(i) - 0.5f) * (width + 16);
        const std::string& name = entry["name"].String();
        // The name becomes part of the tap target, so two links need different names to be told
        // apart. `fromTop` is the offset from the page's upper edge and is negative.
        Button& button = TextButton(page, "link " + name, "settings/link_" + name, {0.5f, 1}, {x, fromTop}, {width, 56},
                                    Skins::kBlue, entry["key"].String());
        LinkTo& link = button.Object().Add<LinkTo>();
        link._link = address;
        link._linkName = name;
        button._onClick.Add(&link, &LinkTo::GoTo);
    }
}

OpenCloseSelf& PutSettings(SceneObject& root, Hud& hud) {
    SceneObject& canvas = *hud.canvas;
    SceneObject* page = nullptr;
    OpenCloseSelf& window = BuildWindow(canvas, "settings", "Main/settings", {460, 550}, &page);
    // The components that must work while the window is closed go on this object, and the visible
    // parts go on `page`, which BuildWindow hands back.
    SceneObject& keeper = window.Object();
    SettingsWindow& settings = keeper.Add<SettingsWindow>();
    hud.settingsButton->_onClick.Add(&window, &OpenCloseSelf::Open);

    // The device's vibration entry point, so that the switch has something to turn.
    if (!PlayHaptic::instance) root.AddChild("haptics").Add<PlayHaptic>();

    SceneObject& toggles = Element(*page, "toggles", {0.5f, 1}, {0, -110}, {420, 110});
    // The switches are 104 wide and 130 apart, which leaves 26 units between them within the row
    // of 420.
    PutToggle(keeper, toggles, "music", -130, "🎵", "🔇", "Main/settings_music", &BtnMusic::BtnSoundOnOff);
    PutToggle(keeper, toggles, "sound", 0, "🔊", "🔈", "Main/settings_sound", &BtnSound::BtnSoundOnOff);
    PutToggle(keeper, toggles, "vibration", 130, "📳", "📴", "Main/settings_vibro", &BtnVibro::BtnVibroOnOff);

    Button& language = TextButton(*page, "language", "settings/language", {0.5f, 1}, {0, -238}, {300, 64},
                                  Skins::kGreen, "Main/settings_language");
    // The click is connected before PutLanguages sets the window it opens. That works because the
    // window is looked for on a tap, and by then the call below has run.
    language._onClick.Add(&settings, &SettingsWindow::OpenWindowUI);
    PutLanguages(canvas, settings);

    // The full reset asks first.
    Button& reset = TextButton(*page, "reset", "settings/reset", {0.5f, 1}, {0, -322}, {300, 64}, Skins::kRed,
                               "Main/settings_reset");
    SceneObject* confirmPage = nullptr;
    OpenCloseSelf& confirm = BuildWindow(canvas, "confirm reset", "Main/settings_reset", {420, 340}, &confirmPage);
    // This button only opens the question. The reset itself hangs on the "yes" button of the
    // second window.
    reset._onClick.Add(&confirm, &OpenCloseSelf::Open);
    Text& question =
        Label(Element(*confirmPage, "question", {0.5f, 1}, {0, -110}, {360, 110}), "", 20, kPageText, false);
    // The question may run over several lines, so it wraps inside its box of 360 by 110.
    question.SetWrap(true);
    question.SetKey("Main/reset_question");
    FullGameReset& full = confirm.Object().Add<FullGameReset>();
    // The two answers are 160 wide with centres at -90 and 90, so 20 units lie between them. "No"
    // does nothing but close this window, and the settings window is left as it was.
    Button& yes = TextButton(*confirmPage, "yes", "confirm reset/yes", {0.5f, 0}, {-90, 60}, {160, 64}, Skins::kRed,
                             "Main/btn_reset_yes");
    yes._onClick.Add(&full, &FullGameReset::GameReset);
    Button& no = TextButton(*confirmPage, "no", "confirm reset/no", {0.5f, 0}, {90, 60}, {160, 64}, Skins::kGreen,
                            "Common/cancel");
    no._onClick.Add(&confirm, &OpenCloseSelf::Close);

    // The row's centre is 406 units down and its buttons are 56 high, so it starts at 378, 24
    // units below the reset button, which ends at 354.
    PutLinks(*page, -406);
    Text& version = Label(Element(*page, "version", {0.5f, 0}, {0, 30}, {300, 24}), "", 15, kPageText, false);
    // The label stays empty here; the component on the keeper holds it as the text to fill.
    keeper.Add<VersionApp>()._text = version;
    return window;
}
