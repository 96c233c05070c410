/*
 * Builds three boost buttons and joins each to a rule component, a view and a timer. PutFace makes
 * the visible part under the HUD's root, while the rules and timers go on a separate child of the
 * scene's root, so the two halves know each other only through the references set here. Double
 * speed and summon share their dressing and their way of paying; the turbo has its own view, price
 * and help. The turbo is built last because its view needs the other two boosts, and the finished
 * parts then go to the scheduler and the crafts.
 */
#include "scenes/Boosts.h"

#include <string>

#include "economy/CraftEffect.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/input/TapTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"
#include "services/JusTimer.h"
#include "services/OpenCloseTutor.h"
#include "services/RewardBoostView.h"
#include "services/RewardGetNewChar.h"
#include "services/RewardGetTurbo.h"
#include "services/RewardManager.h"
#include "services/RewardX2Speed.h"
#include "services/TurboView.h"

namespace {

// The left column of the HUD, under the buffs button: the buttons' centres from the top of the screen.
constexpr float kColumnX = 12 + 34;
// The first centre is at -332, so the three rows stand at -332, -444 and -556.
constexpr float kFirstY = -236 - 96;
// Has to cover a button and its pill: the pill ends 62 below a button's centre and the next button
// begins 78 below it, which leaves 16 free.
constexpr float kStep = 112;
constexpr Vec2 kButton{68, 68};
constexpr Vec2 kPill{72, 26};
constexpr Vec2 kHelpWindow{440, 470};
constexpr Vec2 kMessage{220, 64};
// The dispatcher's placements of the two reward buttons.
constexpr const char* kX2Placement = "btn_x2_speed";
constexpr const char* kSummonPlacement = "btn_summon";
// The pills under the buttons: ink at 74%, as the counters'.
constexpr Color kPillColor = Color::Hex(0x211840, 0.74f);

/// What one boost button is made of.
struct Face {
    // Parent of the button and its pills, so switching it off takes the whole boost off the
    // screen, countdown included.
    SceneObject& holder;
    Button& button;
    Text& name;
    SceneObject& preview;
    Text& previewText;
    SceneObject& active;
    Text& activeText;
};

/// A pill under the button with one text, hidden.
SceneObject& Pill(SceneObject& holder, const std::string& name, Color color, Text** text) {
    // The centre lies 49 below the holder's, two units clear of the button. Every pill of a face
    // takes this same place, so two that are active together cover each other.
    SceneObject& pill = Element(holder, name, {0.5f, 0.5f}, {0, -kButton.y / 2 - kPill.y / 2 - 2}, kPill);
    pill.Add<Panel>(PanelStyle::Flat(color, kPill.y / 2))._catchesTouches = false;
    *text = &Label(Filled(pill, "text", 3), "", 17);
    pill.SetActive(false);
    return pill;
}

/// A small round mark in the button's top-right corner, hidden.
SceneObject& CornerMark(SceneObject& button, const std::string& name, const std::string& icon) {
    SceneObject& mark = Element(button, name, {1, 1}, {-4, -4}, {30, 30});
    mark.Add<Image>(icon, 1.5f);
    mark.SetActive(false);
    return mark;
}

// Makes a face with its preview and countdown pills hidden and no action on the button. The row
// counts from 0 at the top.
Face PutFace(SceneObject& column, const std::string& name, const std::string& target, int row, const Skin& skin,
             const std::string& icon) {
    // The holder has no size: it is just the centre point from which the button and the pills are
    // measured.
    SceneObject& holder = Element(column, name, {0, 1}, {kColumnX, kFirstY - kStep * static_cast<float>(row)}, {0, 0});
    SceneObject& object = Element(holder, "button", Vec2{0.5f}, Vec2{0}, kButton);
    object.Add<Panel>(PanelStyle::Button(skin, 20, true));
    object.Add<TapTarget>(target);
    Button& button = object.Add<Button>();
    Element(object, "icon", {0.5f, 0.5f}, {0, 8}, {36, 36}).Add<Image>(icon, 1.5f);
    Text& skill = Label(Element(object, "name", {0.5f, 0}, {0, 14}, {kButton.x - 8, 20}), "", 17);
    Text* previewText = nullptr;
    SceneObject& preview = Pill(holder, "preview", kPillColor, &previewText);
    Text* activeText = nullptr;
    SceneObject& active = Pill(holder, "countdown", Skins::kGreen.bottom, &activeText);
    return {holder, button, skill, preview, *previewText, active, *activeText};
}

// Gives a boost its own timer under the rules, not under the face, so hiding the face or the HUD's
// root does not switch the timer off. It writes to both pills' texts; showing the pills is left to
// the view.
JusTimer& PutTimer(SceneObject& rules, const std::string& name, const Face& face) {
    JusTimer& timer = rules.AddChild(name).Add<JusTimer>();
    timer._txtActiveTimer = face.activeText;
    timer._txtPreviewTimer = face.previewText;
    return timer;
}

/// The marks and texts of a reward button's face.
void Dress(RewardBoostView& view, const Face& face) {
    view._button = face.button;
    // The view gets the object that carries the name, not its Text, so it can switch the label on
    // and off; the words are set elsewhere.
    view._skillName = face.name.Object();
    view._prevewTimer = face.preview;
    view._activeTimer = face.active;
    SceneObject& button = face.button.Object();
    // The ticket, the advertisement mark and the no-connection mark all sit on the same corner
    // spot, so they start hidden and the view should show one at a time.
    view._priceTickets = CornerMark(button, "ticket", "🎟️");
    // PlayMark draws this one instead of an icon, so it cannot come from CornerMark and has to be
    // hidden by hand below.
    SceneObject& adMark = Element(button, "ad", {1, 1}, {-4, -4}, {28, 28});
    PlayMark(adMark, Vec2{0.5f}, Vec2{0}, 28);
    adMark.SetActive(false);
    view._priceAds = adMark;
    view._noConnectIcon = CornerMark(button, "no connection", "📵");
    Text* free = nullptr;
    view._freeIcon = Pill(face.holder, "free", Skins::kOrange.bottom, &free);
    free->SetKey("Main/word_free");
}

/// The button pays its code through the dispatcher, as a watched advertisement.
void PayThrough(Button& button, RewardManager& rewards, int code, const char* placement) {
    button._onClick.Bind(rewards, [&rewards, code, placement] {
        // Both buttons share one dispatcher, so the code is set on every tap and before the
        // advertisement is asked for; otherwise the code of the other button could still be in
        // place.
        rewards.SetRewardType(code);
        rewards.ShowRewardedAd(placement);
    });
}

// Puts the rule and its view on one object and the timer on a sibling. The label is fixed here,
// unlike the summon's.
RewardX2Speed& PutDoubleSpeed(SceneObject& rules, const Face& face, RewardManager& rewards) {
    SceneObject& object = rules.AddChild("double speed");
    RewardX2Speed& x2 = object.Add<RewardX2Speed>();
    RewardX2View& view = object.Add<RewardX2View>();
    Dress(view, face);
    face.name.SetText("x2");
    x2._view = view;
    x2._jusTimer = PutTimer(rules, "double speed timer", face);
    PayThrough(face.button, rewards, RewardManager::kX2Speed, kX2Placement);
    return x2;
}

RewardGetNewChar& PutSummon(SceneObject& rules, const Face& face, RewardManager& rewards) {
    SceneObject& object = rules.AddChild("summon");
    RewardGetNewChar& summon = object.Add<RewardGetNewChar>();
    RewardSummonView& view = object.Add<RewardSummonView>();
    Dress(view, face);
    // The name label doubles as the summon's counter, so no text is set here and the view writes
    // it.
    view._counterChars = face.name;
    summon._view = view;
    summon._jusTimer = PutTimer(rules, "summon timer", face);
    PayThrough(face.button, rewards, RewardManager::kSummon, kSummonPlacement);
    return summon;
}

/// The turbo's help panel: it holds the game until it is closed.
OpenCloseTutor& PutHelp(SceneObject& canvas) {
    SceneObject& holder = canvas.AddChild("turbo_help");
    OpenCloseTutor& help = holder.Add<OpenCloseTutor>();
    const WindowFace face = BuildWindowFace(holder, "Main/turbo_help_title", kHelpWindow);
    // Only the shown part is opened and closed. The component stays on the holder, which remains
    // active and can open the panel again.
    help.obj = face.shown;
    AddCloseButton(face.shown, "turbo_help", kHelpWindow)._onClick.Add(&help, &OpenCloseTutor::Close);
    Element(face.page, "icon", {0.5f, 1}, {0, -110}, {84, 84}).Add<Image>("🔥", 1.5f);
    Text& text = Label(Element(face.page, "text", {0.5f, 1}, {0, -236}, {380, 150}), "", 21, kPageText, false);
    text.SetWrap(true);
    text.SetKey("Main/turbo_help_text");
    // The offset is a gap of 24 plus half the button's height of 66, since positions are measured
    // to the centre.
    Button& ok = TextButton(face.page, "ok", "turbo_help/ok", {0.5f, 0}, {0, 24 + 33}, {220, 66}, Skins::kGreen,
                            "Main/turbo_help_ok");
    ok._onClick.Add(&help, &OpenCloseTutor::Close);
    return help;
}

/// The turbo's price, "24" with a gem, in the button's top-right corner.
SceneObject& PutPrice(SceneObject& button, Text** price) {
    // The badge is 58 wide: the gem covers 3 to 23 from its left edge and the amount 26 to 56, so
    // a wider number needs a wider badge.
    SceneObject& badge = Element(button, "price", {1, 1}, {-6, -2}, {58, 26});
    PanelStyle face = PanelStyle::Button(Skins::kBlue, 13);
    face.outline = 2;
    badge.Add<Panel>(face)._catchesTouches = false;
    Element(badge, "gem", {0, 0.5f}, {13, 0}, {20, 20}).Add<Image>("💎", 1.5f);
    *price = &Label(Element(badge, "amount", {1, 0.5f}, {-17, 1}, {30, 22}), "", 16);
    return badge;
}

// Unlike the other two, the tap goes straight to GetReward and no dispatcher is involved. The
// price label stays empty until the view fills it.
RewardGetTurbo& PutTurbo(SceneObject& rules, SceneObject& canvas, const Face& face, RewardX2Speed& x2,
                         RewardGetNewChar& summon) {
    SceneObject& object = rules.AddChild("turbo");
    RewardGetTurbo& turbo = object.Add<RewardGetTurbo>();
    TurboView& view = object.Add<TurboView>();
    turbo._view = view;
    turbo._timer = PutTimer(rules, "turbo timer", face);
    face.name.SetText("x3");
    face.button._onClick.Add(&turbo, &RewardGetTurbo::GetReward);
    view._button = face.button;
    view._skillName = face.name.Object();
    view._prevewTimer = face.preview;
    view._activeTimer = face.active;
    view._parentTurbo = face.holder;
    // The turbo has no free first run: its length shows from the start.
    face.preview.SetActive(true);
    Text* price = nullptr;
    view._priceIcon = PutPrice(face.button.Object(), &price);
    view._price = price;
    // The shift of 130 to the right includes half the message's width. Centred on the button, 46
    // from the left edge, a message of 220 would run 64 units off the screen.
    view._popUp = BuildPopUp(face.holder, "not enough gems", Vec2{0.5f}, {kMessage.x / 2 + 20, kButton.y / 2 + 30},
                             kMessage, false);
    view._tutorWindow = PutHelp(canvas);
    // The turbo's view refers to both other boosts, which is why PutBoosts must have built them
    // already.
    view._x2Btn = x2;
    view._smnBtn = summon;
    view._turbo = turbo;
    return turbo;
}

}  // namespace

void PutBoosts(SceneObject& root, const Hud& hud, InstanceCollection& registry, RewardManager& rewards) {
    SceneObject& rules = root.AddChild("boosts");
    const Face x2Face = PutFace(*hud.root, "double speed", "hud/double_speed", 0, Skins::kPurple, "👟");
    const Face summonFace = PutFace(*hud.root, "summon", "hud/summon", 1, Skins::kPurple, "👷");
    const Face turboFace = PutFace(*hud.root, "turbo", "hud/turbo", 2, Skins::kOrange, "🔥");
    RewardX2Speed& x2 = PutDoubleSpeed(rules, x2Face, rewards);
    RewardGetNewChar& summon = PutSummon(rules, summonFace, rewards);
    RewardGetTurbo& turbo = PutTurbo(rules, *hud.canvas, turboFace, x2, summon);

    registry._speed = x2;
    registry._summon = summon;
    // Both blocks are optional: if the registry has no scheduler or no craft effects at this
    // moment, that wiring is skipped without an error and is not made up for later.
    if (GameEventsByTimerModel* scheduler = registry._gameEvents.Get()) {
        scheduler->_jusTimerX2 = x2._jusTimer;
        scheduler->_jusTimerTurbo = turbo._timer;
    }
    if (CraftEffect* crafts = registry._craftEffect.Get()) {
        // The crafts get the holders and not the buttons, so the pills appear and vanish along
        // with them.
        crafts->_bntX2Speed = x2Face.holder;
        crafts->_bntSummonCharacter = summonFace.holder;
    }
}
