#include "scenes/Achievements.h"

#include <string>
#include <vector>

#include "events/LvlExpTable.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/input/TapTarget.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"
#include "services/AchiveCurrencyModel.h"
#include "services/AchiveListModel.h"
#include "services/AchiveModel.h"
#include "services/AchiveView.h"
#include "services/AchvePopUp.h"
#include "services/BtnAchiveVisible.h"
#include "services/CountAdsBonus.h"
#include "services/DisableRedDot.h"
#include "services/MediatorAchiv.h"
#include "services/RewardManager.h"
#include "services/achiveAnim.h"

namespace {

// The pop-up draws over the windows (10) and under the advice (20).
constexpr int kPopUpOrder = 15;

constexpr Vec2 kWindowSize{500, 820};
constexpr Vec2 kRow{468, 108};
constexpr float kRowGap = 8;
constexpr float kRibbonSpace = 60;  // the top of the page that the title ribbon covers
constexpr float kBottomBar = 96;
constexpr float kListSide = 8;
constexpr Vec2 kTile{80, 80};
constexpr Vec2 kRewardButton{124, 76};
constexpr float kTextLeft = 102;
constexpr float kTextWidth = kRow.x - kTextLeft - kRewardButton.x - 22;
// The HUD's bottom row: craft, upgrades, shop, then the awards.
constexpr int kHudSlot = 3;
constexpr Vec2 kPopUp{400, 92};
constexpr float kPopUpTop = 540;  // units from the top: mid-screen, clear of the HUD rows and the hints along them
constexpr const char* kOfferPlacement = "achievements_x2";

constexpr Color kCardLine = Color::Hex(0xE2BF86);
constexpr Color kSoftText = Color::Hex(0x8A6A55);
constexpr Color kPillColor = Color::Hex(0x211840, 0.74f);

PanelStyle Card() {
    PanelStyle style = Gradient(Color::Hex(0xFFFFFF), Color::Hex(0xFFF8EA), 18);
    style.outline = 2;
    style.outlineColor = kCardLine;
    return style;
}

Text& PageText(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
               Color color) {
    Text& text = Label(Element(parent, name, anchor, position, size), "", fontSize, color, false);
    text.SetAlignment(HorizontalAlign::Left);
    return text;
}

/// One achievement's level table: rows of [need, gems] from level 1.
LvlExpTable ReadLevels(const Data& levels, bool isJump) {
    std::vector<LvlExp> rows;
    int previousNeed = 0;
    for (const Data& row : levels.Items()) {
        const std::vector<int> values = row.Ints();
        if (values.size() != 2) row.Fail("a level is [need, gems]");
        if (values[0] < 1 || values[1] < 1) row.Fail("a level needs at least 1 and pays at least one gem");
        if (isJump && values[0] <= previousNeed) row.Fail("a jump achievement's needs must grow level by level");
        previousNeed = values[0];
        rows.push_back({static_cast<int>(rows.size()) + 1, values[0], values[1]});
    }
    if (rows.empty()) levels.Fail("an achievement needs at least one level");
    return LvlExpTable{std::move(rows)};
}

/// The icon tile with the level pill over its foot.
void PutTile(SceneObject& row, AchiveView& view) {
    SceneObject& tile = Element(row, "tile", {0, 0.5f}, {10 + kTile.x / 2, 4}, kTile);
    tile.Add<Panel>(Gradient(Color::Hex(0xBFE8FF), Color::Hex(0x7CC4F4), 16))._catchesTouches = false;
    view._icoAchive = Element(tile, "icon", {0.5f, 0.5f}, {0, 4}, {56, 56}).Add<Image>("", 1.5f);
    SceneObject& pill = Element(tile, "level", {0.5f, 0}, {0, -4}, {70, 24});
    pill.Add<Panel>(PanelStyle::Flat(kPillColor, 12))._catchesTouches = false;
    view._levelTxt = Label(Filled(pill, "text", 2), "", 15);
}

/// The reward button on the right: its caption over the gems it pays. Without a reward to collect its face and its
/// caption go, and the gems stay to say what the next level pays.
void PutRewardButton(SceneObject& row, AchiveModel& model, AchiveView& view) {
    SceneObject& object = Element(row, "reward", {1, 0.5f}, {-10 - kRewardButton.x / 2, 0}, kRewardButton);
    object.Add<Panel>(PanelStyle::Button(Skins::kGreen, 18, true));
    object.Add<TapTarget>("achievements/row_" + std::to_string(model._achiveId));
    Button& button = object.Add<Button>();
    button._onClick.Add(&model, &AchiveModel::CollectReward);
    view._rewardButton = button;
    Text& caption = Label(Element(object, "caption", {0.5f, 1}, {0, -20}, {kRewardButton.x - 12, 26}), "", 20);
    caption.SetKey("Achievements/claim");
    view._textGet = caption;
    SceneObject& gems = Element(object, "gems", {0.5f, 0}, {0, 22}, {kRewardButton.x - 12, 30});
    Element(gems, "icon", {0.5f, 0.5f}, {-30, 0}, {26, 26}).Add<Image>("💎", 1.5f);
    Text& amount = Label(Element(gems, "amount", {0.5f, 0.5f}, {18, 0}, {56, 28}), "", 21);
    amount.SetAlignment(HorizontalAlign::Left);
    view._rewardAmount = amount;

    SceneObject& finished = Element(row, "finished", {1, 0.5f}, {-10 - kRewardButton.x / 2, 0}, {64, 64});
    finished.Add<Image>("🏅", 1.5f);
    finished.SetActive(false);
    view._icoMax = finished;
}

/// A row of the window, with the achievement's model on it: the model runs its enable step each time the window shows.
AchiveModel& PutRow(SceneObject& list, const Data& entry, int id) {
    entry.AllowOnly({"id", "analytics", "icon", "jump", "levels"});
    if (entry["id"].Int() != id) entry["id"].Fail("the ids are the positions, 1 to 19");
    SceneObject& row = Element(list, "row_" + std::to_string(id), {0.5f, 1}, {0, 0}, kRow);
    row.SetActive(false);
    row.Add<Panel>(Card())._catchesTouches = false;
    AchiveView& view = row.Add<AchiveView>();
    AchiveModel& model = row.Add<AchiveModel>();
    model._achiveId = id;
    model._isJumpAchive = entry.Bool("jump", false);
    model._icoAchive = entry["icon"].String();
    model._enTitle = entry["analytics"].String();
    model._expTable = ReadLevels(entry["levels"], model._isJumpAchive);
    model._view = view;

    PutTile(row, view);
    view._title = PageText(row, "title", {0, 1}, {kTextLeft + kTextWidth / 2, -24}, {kTextWidth, 28}, 21, kPageText);
    view._description =
        PageText(row, "description", {0, 1}, {kTextLeft + kTextWidth / 2, -52}, {kTextWidth, 22}, 15, kSoftText);
    SceneObject& bar = Element(row, "progress", {0, 0}, {kTextLeft + kTextWidth / 2, 26}, {kTextWidth, 22});
    view._slider = bar.Add<Slider>(Skins::kOrange);
    view._progressTxt = Label(Filled(bar, "text", 1), "", 15);
    PutRewardButton(row, model, view);
    row.SetActive(true);
    return model;
}

/// The scrolled column of rows between the ribbon and the bottom bar.
SceneObject& PutList(SceneObject& page) {
    SceneObject& viewport = page.AddChild("list");
    UiRect& rect = viewport.Add<UiRect>();
    rect.SetAnchors(Vec2{0}, Vec2{1});
    rect.SetSize({-2 * kListSide, -(kRibbonSpace + kBottomBar)});
    rect.SetPosition({0, (kBottomBar - kRibbonSpace) / 2});
    viewport.Add<Panel>(Gradient(Color::Hex(0xFFF3DA), Color::Hex(0xFFEBC8), 18));
    ScrollView& scroll = viewport.Add<ScrollView>();
    SceneObject& content = viewport.AddChild("rows");
    UiRect& contentRect = content.Add<UiRect>();
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSize({0, 0});
    Stack& column = content.Add<Stack>(Stack::Direction::Column, kRowGap);
    column._fitContent = true;
    column._padding.top = column._padding.bottom = 8;
    scroll._content = &contentRect;
    return content;
}

/// The window's gem balance, bottom left.
void PutBalance(SceneObject& page, SceneObject& window, InstanceCollection& registry) {
    SceneObject& pill = Element(page, "gem balance", {0, 0}, {16 + 70, kBottomBar / 2}, {140, 40});
    pill.Add<Panel>(PanelStyle::Flat(kPillColor, 20));
    Element(pill, "icon", {0, 0.5f}, {22, 0}, {30, 30}).Add<Image>("💎", 1.5f);
    Text& amount = Label(Element(pill, "amount", {0.5f, 0.5f}, {14, 0}, {90, 28}), "", 20);
    AchiveCurrencyView& view = pill.Add<AchiveCurrencyView>();
    view._quantity = amount;
    window.Add<AchiveCurrencyPresenter>()._currencyView = view;
    registry._achiveModel = window.Add<AchiveCurrencyModel>();
}

/// The doubled-gems offer, bottom right: every reached level at twice its gems, paid by reward code 5.
CountAdsBonus& PutOffer(SceneObject& page, RewardManager& rewards) {
    SceneObject& object = Element(page, "double", {1, 0}, {-16 - 140, kBottomBar / 2}, {280, 70});
    PanelStyle face = PanelStyle::Button(Skins::kPurple, 20, true);
    face.greyWhenDisabled = true;
    object.Add<Panel>(face);
    object.Add<TapTarget>("achievements/double");
    Button& button = object.Add<Button>();
    Label(Element(object, "label", {0.5f, 1}, {0, -20}, {260, 28}), "", 21).SetKey("Achievements/double_all");
    Text& formula = Label(Element(object, "formula", {0.5f, 0}, {0, 22}, {260, 26}), "", 19);
    CountAdsBonus& offer = object.Add<CountAdsBonus>();
    offer._btn = button;
    offer._textFormula = formula;
    button._onClick.Bind(rewards, [&rewards] {
        rewards.SetRewardType(RewardManager::kDoubleAchievementGems);
        rewards.ShowRewardedAd(kOfferPlacement);
    });
    return offer;
}

/// The announcement, outside the HUD's root and letting taps through: it goes on through an event's hide mode.
AchvePopUp& PutPopUp(SceneObject& canvas, const Data& settings) {
    settings.AllowOnly({"showing", "jump", "height"});
    // Over the windows, where an achievement is often reached, and under the advice.
    SceneObject& layer = canvas.AddChild("achievement layer");
    layer.Add<UiRect>().Stretch();
    layer.Add<Canvas>(kPopUpOrder);
    SceneObject& object = Element(layer, "achievement pop-up", {0.5f, 1}, {0, -kPopUpTop}, kPopUp);
    Group& group = object.Add<Group>(0.f);
    group._blocksInput = false;
    PanelStyle face = PanelStyle::Button(Skins::kOrange, 24, true);
    object.Add<Panel>(face)._catchesTouches = false;
    SceneObject& medal = Element(object, "medal", {0, 0.5f}, {14 + 34, 2}, {68, 68});
    medal.Add<Panel>(Gradient(Color::Hex(0xFFF6DF), Color::Hex(0xFFE2A0), 34))._catchesTouches = false;
    AchvePopUp& popUp = object.Add<AchvePopUp>();
    popUp._icon = Element(medal, "icon", {0.5f, 0.5f}, {0, 0}, {48, 48}).Add<Image>("", 1.5f);
    const float textWidth = kPopUp.x - 100;
    Label(Element(object, "header", {0, 1}, {90 + textWidth / 2, -24}, {textWidth, 24}), "", 17)
        .SetKey("Achievements/popup_header");
    SceneObject& line = Element(object, "text", {0, 0}, {90 + textWidth / 2, 30}, {textWidth, 34});
    popUp._textReward = Label(line, "", 25);
    achiveAnim& anim = object.Add<achiveAnim>();
    anim._canvasGroup = group;
    anim._textPlayer = line.Add<Typewriter>();
    anim._durationShowing = settings["showing"].Float();
    anim._durationJump = settings["jump"].Float();
    anim._heightForUp = settings["height"].Int();
    // Its own fade-out ends after the list has hidden it, so that the list decides when a showing ends.
    if (1 + anim._durationShowing + 0.5f < AchiveListModel::kShowSeconds) settings["showing"].Fail("too short");
    if (anim._durationJump >= AchiveListModel::kShowSeconds) settings["jump"].Fail("the jump must end before the hide");
    object.SetActive(false);
    return popUp;
}

/// The HUD's "Awards" button beside the shop's, hidden until the end of the tutorial, with its red dot.
Button& PutHudButton(const Hud& hud, OpenCloseSelf& window, DisableRedDot*& dotOut) {
    SceneObject& holder = Element(*hud.root, "achievements", kHudRowAnchor, HudRowSlot(kHudSlot), {0, 0});
    Button& button = HudButton(holder, "achievements button", "hud/achievements", {0.5f, 0.5f}, {0, 0}, kHudButton,
                               Skins::kPurple, "🏆", "Main/btn_awards");
    BtnAchiveVisible& visible = holder.Add<BtnAchiveVisible>();
    // No balance of its own: the gem counter along the top is shown from the first frame.
    visible._button = button;
    DisableRedDot& dot = holder.Add<DisableRedDot>();
    dot._redDot = Badge(button.Object(), "red dot", "", 30);
    button._onClick.Add(&window, &OpenCloseSelf::Open);
    button._onClick.Add(&dot, &DisableRedDot::DisRedDot);
    dotOut = &dot;
    return button;
}

}  // namespace

void PutAchievements(SceneAssembly& assembly, const Hud& hud, InstanceCollection& registry) {
    const Data& data = Content::Load("services/achievements.yaml");
    data.AllowOnly({"achievements", "popUp"});
    RewardManager* rewards = assembly.root.FindInChildren<RewardManager>(true);
    if (!rewards) throw StartError("the achievements' offer needs the reward dispatcher");

    SceneObject* page = nullptr;
    OpenCloseSelf& window = BuildWindow(*hud.canvas, "achievements", "Achievements/title", kWindowSize, &page);
    SceneObject& list = PutList(*page);
    AchiveListModel& achievements = assembly.root.AddChild("achievements").Add<AchiveListModel>();
    const std::vector<Data>& entries = data.Items("achievements");
    if (entries.size() != AchiveListModel::kCount) data["achievements"].Fail("there are nineteen achievements");
    for (int id = 1; id <= AchiveListModel::kCount; ++id) {
        achievements._achives[static_cast<size_t>(id - 1)] = PutRow(list, entries[static_cast<size_t>(id - 1)], id);
    }
    PutBalance(*page, *window._obj, registry);
    MediatorAchiv& mediator = window.Object().Add<MediatorAchiv>();
    mediator._countAdsBonus = PutOffer(*page, *rewards);
    achievements._mediatorAchiv = mediator;
    achievements._popUpWindowAchive = PutPopUp(*hud.canvas, data["popUp"]);
    DisableRedDot* dot = nullptr;
    PutHudButton(hud, window, dot);
    achievements._disableRedDot = dot;

    registry._achiveListModel = achievements;
    // After the crafts have restored their effects, so that nothing restored counts again.
    assembly.startLast.push_back(&achievements);
}
