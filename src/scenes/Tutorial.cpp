#include "scenes/Tutorial.h"

#include <string>
#include <string_view>

#include "economy/ResourcePresenter.h"
#include "economy/UpgradeByFoodButtons.h"
#include "economy/UpgradeFoodStatsView.h"
#include "events/DailyPlane.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PopUp.h"
#include "platform/input/TapTarget.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/CraftWindow.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/UpgradeWindows.h"
#include "services/BtnAchiveVisible.h"
#include "services/CloseCurrentHint.h"
#include "services/DisableRedDot.h"
#include "services/PopUpClickable.h"
#include "services/TutorList.h"

namespace {

/// Where a hint stands from the button it points at.
enum class Side { Above, Below, Right, Left };

// Units: the finger's size and its gap to the button, the gap between the finger and the bubble.
constexpr float kFinger = 44;
constexpr float kFingerGap = 4;
constexpr float kBubbleGap = 2;
constexpr Vec2 kBubble{230, 84};
constexpr Vec2 kWideBubble{300, 84};
// The move speed's bubble stays within its card, which the cards after it would cover.
constexpr Vec2 kCardBubble{200, 84};

// The HUD buttons of the boosts and the achievements, which other parts of the map put up; the tutorial finds them by
// their tap names and points at them from the side that faces the middle of the screen.
constexpr std::string_view kDoubleSpeedButton = "hud/double_speed";
constexpr std::string_view kSummonButton = "hud/summon";
constexpr std::string_view kAchievementsButton = "hud/achievements";
constexpr Side kBoostsHintSide = Side::Right;
// Units down from the finger: the awards' pop-up, which often shows as these steps come, covers the height of the
// upper buttons.
constexpr float kDoubleSpeedHintShift = -110;
constexpr float kSummonHintShift = -70;
constexpr Side kAchievementsHintSide = Side::Above;

struct Placement {
    Vec2 anchor;         // on the button
    Vec2 fingerAt;       // from the anchor
    const char* finger;  // pointing at the button
    Vec2 bubbleAt;       // the bubble's centre from the anchor, before the shift
};

Placement PlacementOf(Side side, Vec2 bubble) {
    const float finger = kFingerGap + kFinger / 2;
    const float beyond = kFingerGap + kFinger + kBubbleGap;
    switch (side) {
        case Side::Above: return {{0.5f, 1}, {0, finger}, "👇", {0, beyond + bubble.y / 2}};
        case Side::Below: return {{0.5f, 0}, {0, -finger}, "👆", {0, -beyond - bubble.y / 2}};
        case Side::Right: return {{1, 0.5f}, {finger, 0}, "👈", {beyond + bubble.x / 2, 0}};
        case Side::Left: break;
    }
    return {{0, 0.5f}, {-finger, 0}, "👉", {-beyond - bubble.x / 2, 0}};
}

/// A hint on `button`: a finger at it and, beyond the finger, a bubble of `size` moved by `shift` along the button's
/// edge so that it stays on the screen. Hidden until the tutorial shows it. Only a step of the tutorial moves it on.
PopUp& PutHint(SceneObject& button, const std::string& name, Side side, Vec2 size, float shift, bool isTutorialStep) {
    const Placement place = PlacementOf(side, size);
    SceneObject& hint = Element(button, name, place.anchor, Vec2{0}, Vec2{0});
    PopUp& popUp = hint.Add<PopUp>();
    popUp._noTutor = !isTutorialStep;
    if (const TapTarget* target = button.Find<TapTarget>()) hint.Add<TapHint>(target->_name);
    Element(hint, "finger", Vec2{0.5f}, place.fingerAt, Vec2{kFinger}).Add<Image>(place.finger, 2);
    const bool alongX = side == Side::Above || side == Side::Below;
    const Vec2 at = place.bubbleAt + (alongX ? Vec2{shift, 0} : Vec2{0, shift});
    SceneObject& bubble = Element(hint, "bubble", Vec2{0.5f}, at, size);
    PanelStyle style = PanelStyle::Bubble();
    style.tail = 0;  // the finger points
    bubble.Add<Panel>(style)._catchesTouches = false;
    Text& text = Label(Filled(bubble, "text", 10), "", 19, kPageText, false);
    text.SetWrap(true);
    popUp._text = text;
    hint.SetActive(false);
    return popUp;
}

/// A hint that the button it sits on closes: the button does its own work first, then closes the hint, which shows
/// the next step unsaved. Binding the bubble's hide straight to the button would move the tutorial on from a bubble
/// that is not shown.
PopUp& PutButtonHint(Button& button, const std::string& name, Side side, Vec2 size, float shift) {
    PopUp& popUp = PutHint(button.Object(), name, side, size, shift, true);
    popUp._needToSave = false;
    CloseCurrentHint& closer = button.Object().Add<CloseCurrentHint>();
    closer._popUp = popUp;
    button._onClick.Add(&closer, &CloseCurrentHint::Close);
    return popUp;
}

/// A shown button of the HUD by its tap name, or none.
Button* HudButtonNamed(const Hud& hud, std::string_view target) {
    for (TapTarget* named : hud.canvas->FindAllInChildren<TapTarget>(true)) {
        if (named->_name == target) return named->Object().Find<Button>();
    }
    return nullptr;
}

/// A boost's hint: its button sets its reward and pays it, then closes the hint and shows the next step, saved.
Ref<PopUp> PutBoostHint(const Hud& hud, std::string_view target, float shift) {
    Button* button = HudButtonNamed(hud, target);
    if (!button) return {};
    PopUp& popUp = PutHint(button->Object(), "tutorial hint", kBoostsHintSide, kBubble, shift, true);
    CloseCurrentHint& closer = button->Object().Add<CloseCurrentHint>();
    closer._popUp = popUp;
    button->_onClick.Add(&closer, &CloseCurrentHint::ShowNextFromX2AndSummon);
    return popUp;
}

/// The last hint, on the achievements button, which the tutorial reveals: opening the achievements closes it through
/// the button's red dot, and so does a touch on the hint.
void PutAchievementsHint(const Hud& hud, TutorList& tutorial) {
    Button* button = HudButtonNamed(hud, kAchievementsButton);
    if (!button) return;
    // Beside the craft button's closing hint, which shows with it.
    PopUp& popUp = PutHint(button->Object(), "tutorial hint", kAchievementsHintSide, kBubble, -22, false);
    tutorial._achiveBtnHint = popUp;
    tutorial._achiveBtnVisible = button->Object().FindInParents<BtnAchiveVisible>();
    if (DisableRedDot* dot = button->Object().FindInParents<DisableRedDot>()) dot->_popUp = popUp;
    button->Object().Add<PopUpClickable>()._hintObect = popUp.Object();
}

void PutUpgradeHints(TutorList& tutorial, const UpgradeWindows& windows) {
    tutorial._foodBtnHint = PutButtonHint(windows.upgradeButton, "tutorial hint", Side::Above, kBubble, 0);
    if (UpgradeFoodStatsView* moveSpeed = windows.upgrades.MoveSpeed) {
        if (Button* buy = moveSpeed->_button) {
            tutorial._speedEnchanceHint = PutHint(buy->Object(), "tutorial hint", Side::Above, kCardBubble, 0, false);
        }
    }
    // The pointer at the window's close button is made when its step comes.
    if (SceneObject* window = windows.upgradeWindow._obj) tutorial._foodCloseBtn = window->FindDescendant("close");
    tutorial._hintCloseFood = [](SceneObject& close) -> PopUp& {
        // The step's words go with the finger: the craft button's bubble lies under the open window.
        return PutHint(close, "tutorial pointer", Side::Left, kBubble, 0, false);
    };
}

/// An empty element in `target`'s place, added after everything its parent holds so that what it carries is drawn
/// over the HUD's rows.
SceneObject& OverTheRows(SceneObject& target, const std::string& name) {
    const UiRect& place = target.Get<UiRect>();
    SceneObject& ghost = target.Parent()->AddChild(name);
    UiRect& rect = ghost.Add<UiRect>();
    rect.SetAnchors(place.AnchorMin(), place.AnchorMax());
    rect.SetPivot(place.Pivot());
    rect.SetPosition(place.AnchoredPosition());
    rect.SetSize(place.SizeDelta());
    return ghost;
}

/// The hints along the top of the HUD, which point at no button: the food counter's, on a holder shown only at the
/// food step; the crystal's, at the badge of the light's level; the countdown's of the first rescue.
void PutTopHints(TutorList& tutorial, const Hud& hud) {
    SceneObject& holder = OverTheRows(hud.storageCounters.back()->Object(), "tutorial food hint");
    tutorial._foodStorageHint = PutHint(holder, "tutorial hint", Side::Below, kBubble, -90, false);
    holder.SetActive(false);
    if (SceneObject* badge = hud.root->FindDescendant("level badge")) {
        SceneObject& place = OverTheRows(*badge, "tutorial crystal hint");
        tutorial._crystalHint = PutHint(place, "tutorial hint", Side::Below, kWideBubble, 120, false);
    }
    if (SceneObject* countdown = hud.canvas->FindDescendant("event countdown")) {
        SceneObject& place = OverTheRows(*countdown, "tutorial event hint");
        tutorial._gameEventsHint = PutHint(place, "tutorial hint", Side::Below, kWideBubble, 0, false);
    }
}

}  // namespace

TutorList& PutTutorial(SceneAssembly& assembly, InstanceCollection& registry, const CraftWindow& craftWindow,
                       const UpgradeWindows& upgradeWindows) {
    SceneObject& keeper = assembly.root.AddChild("tutorial");
    TutorList& tutorial = keeper.Add<TutorList>();
    registry.TutorList = &tutorial;

    tutorial._craftBtnHint = PutButtonHint(craftWindow.hudButton, "tutorial hint", Side::Above, kBubble, 60);
    // The step's block hint shows again whenever the window opens, as its blocks only hear it while it is open.
    craftWindow.window.IsOpen.Add(&tutorial, &TutorList::RepeatBlockHint);
    PutUpgradeHints(tutorial, upgradeWindows);
    return tutorial;
}

void FinishTheTutorial(SceneAssembly& assembly, const Hud& hud, InstanceCollection& registry) {
    TutorList& tutorial = *registry.TutorList;
    tutorial._adsSpeedBtnHint = PutBoostHint(hud, kDoubleSpeedButton, kDoubleSpeedHintShift);
    tutorial._adsSummonBtnHint = PutBoostHint(hud, kSummonButton, kSummonHintShift);
    PutAchievementsHint(hud, tutorial);
    PutTopHints(tutorial, hud);
    // The daily plane closes the crystal's hint a few seconds into its flight.
    if (DailyPlane* plane = registry.DailyPlane()) plane->_crystalPopUp = tutorial._crystalHint;
    // The step shows on a map whose buffs, storages, crafts, achievements and earnings of the time away have loaded.
    assembly.startLast.push_back(&tutorial);
}
