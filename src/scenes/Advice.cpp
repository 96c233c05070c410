/*
 * Turns one data file into two windows and hands their parts to the components that run them. The
 * advice half checks its rows, then builds a ribbon, picture and text that start blank around a
 * DialogCraft on the pop-up's own object. The rate-us half fills a RateUs that the caller already
 * has on another object, so hiding that window leaves the component alone. Both halves take their
 * bottom button from the same green button helper.
 */
#include "scenes/Advice.h"

#include <string>

#include "frame/HudViews.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Content.h"
#include "platform/core/Format.h"
#include "platform/input/TapTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"
#include "scenes/Interface.h"
#include "services/DialogCraft.h"
#include "services/RateUs.h"

namespace {

constexpr const char* kContent = "services/advice.yaml";
// Over the windows, since an advice may come while one is open.
constexpr int kAdviceOrder = 20;
constexpr Vec2 kAdviceSize{460, 600};
constexpr Vec2 kRateUsSize{470, 420};
// Anchors are fractions of the parent with 1 at the top, so offsets from kTop are negative and
// offsets from kBottom positive.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr int kStars = 5;
constexpr float kStarStep = 82;  // units between the stars' centres

// Reads the rows in file order and fails on an unknown key, a missing model or a repeated id. A
// row without a delay gets 0.
std::vector<DialogCraftView> ReadAdvice(const Data& list) {
    std::vector<DialogCraftView> views;
    for (const Data& row : list.Items()) {
        row.AllowOnly({"id", "picture", "delay"});
        DialogCraftView view;
        view.id = row["id"].Int();
        view.picture = row["picture"].String();
        if (!Content::Exists("models/" + view.picture + ".yaml")) row["picture"].Fail("no model " + view.picture);
        view.DelayTime = row.Float("delay", 0);
        // The new view is pushed only after this loop, so a row is compared with the earlier ones
        // and never with itself.
        for (const DialogCraftView& earlier : views) {
            if (earlier.id == view.id) row["id"].Fail("a second advice with the id " + std::to_string(view.id));
        }
        views.push_back(view);
    }
    return views;
}

// The label gets a text key instead of fixed words, and the returned button has no action yet: the
// caller adds it.
Button& PutGreenButton(SceneObject& parent, const std::string& name, const std::string& target, Vec2 position,
                       Vec2 size, const std::string& key) {
    SceneObject& object = Element(parent, name, kBottom, position, size);
    object.Add<Panel>(PanelStyle::Button(Skins::kGreen, 22, true));
    object.Add<TapTarget>(target);
    Label(Filled(object, "text", 10), "", 26).SetKey(key);
    return object.Add<Button>();
}

void PutStar(SceneObject& row, int n, RateUs& rateUs) {
    // Centres the row on the middle star: with five stars the middle is 3, so star 1 lies at -164,
    // star 3 at 0 and star 5 at 164.
    const float x = (static_cast<float>(n) - (kStars + 1) / 2.f) * kStarStep;
    SceneObject& button = Element(row, Format("star {0}", n), Vec2{0.5f}, {x, 0}, {74, 74});
    button.Add<TapTarget>(Format("rate_us/star_{0}", n));
    // An empty star under the gold one that the choice shows.
    Image& empty = Filled(button, "empty").Add<Image>("⭐", 2.f);
    empty._grey = 1;
    empty._tint = Color{1, 1, 1, 0.55f};
    SceneObject& gold = Filled(button, "gold");
    gold.Add<Image>("⭐", 2.f);
    gold.SetActive(false);
    // Stars are appended, so star n ends up at index n - 1 as long as they are put in rising order
    // from 1.
    rateUs._star.emplace_back(&gold);
    button.Add<Button>()._onClick.Bind(rateUs, [&rateUs, n] { rateUs.SetStars(n); });
}

}  // namespace

DialogCraft& PutAdvice(SceneObject& canvas) {
    SceneObject& popUp = canvas.AddChild("advice");
    popUp.Add<UiRect>().Stretch();
    popUp.Add<Canvas>(kAdviceOrder);
    DialogCraft& dialog = popUp.Add<DialogCraft>();
    dialog._dialogCraftView = ReadAdvice(Content::Load(kContent)["advice"]);
    dialog._popUpWindow = popUp.Add<Group>(0.f);

    Filled(popUp, "backdrop").Add<Panel>(PanelStyle::Flat(Color::Hex(0x150E30, 0.45f), 0));
    SceneObject& page = FramedPage(popUp, kAdviceSize);
    // The ribbon's centre is 284 above the middle of a page whose top edge is at 300, so with its
    // height of 62 it sticks out 15 above the page.
    SceneObject& ribbon = Element(popUp, "title", Vec2{0.5f}, Vec2{0, kAdviceSize.y / 2 - 16}, {320, 62});
    ribbon.Add<Panel>(PanelStyle::Button(Skins::kOrange, 22, true));
    dialog._header = Label(Filled(ribbon, "text", 10), "", 28);

    SceneObject& disc = Element(page, "picture", kTop, {0, -170}, {220, 220});
    PanelStyle sky = Gradient(Color::Hex(0xCDEEFF), Color::Hex(0x8FD0F5), 110);
    sky.outline = 3;
    sky.outlineColor = Color::Hex(0xD9944A);
    disc.Add<Panel>(sky);
    dialog._image = Filled(disc, "model", 14).Add<Image>();

    SceneObject& words = Element(page, "text", kTop, {0, -380}, {400, 150});
    Text& text = Label(words, "", 21, kPageText, false);
    text.SetWrap(true);
    dialog._textPopUp = text;
    // The typewriter shares the object of the text it writes, so the dialog holds both: one for
    // the words, one for playing them.
    dialog._textPlayer = words.Add<Typewriter>();

    Button& close = PutGreenButton(page, "close", "advice/close", {0, 62}, {260, 76}, "Windows/Advice_close");
    close._onClick.Add(&dialog, &DialogCraft::ClosePopUp);
    popUp.SetActive(false);
    return dialog;
}

void PutRateUs(RateUs& rateUs, SceneObject& canvas, SettingsWindow& settings) {
    // BuildWindow hands the page back through this pointer, which is why it is dereferenced only
    // after that call.
    SceneObject* page = nullptr;
    OpenCloseSelf& window = BuildWindow(canvas, "rate_us", "Windows/RateUs_title", kRateUsSize, &page);
    rateUs._closeSelf = window;
    rateUs._settings = settings;
    rateUs._linkAndroid = Content::Load(kContent)["rateUs"]["link"].String();

    Text& text = Label(Element(*page, "text", kTop, {0, -96}, {400, 80}), "", 21, kPageText, false);
    text.SetWrap(true);
    text.SetKey("Windows/RateUs_text");
    SceneObject& row = Element(*page, "stars", kTop, {0, -200}, {kStars * kStarStep, 80});
    for (int n = 1; n <= kStars; ++n) PutStar(row, n, rateUs);

    Button& send = PutGreenButton(*page, "send", "rate_us/send", {0, 62}, {240, 76}, "Windows/RateUs_send");
    // No star is chosen yet, so the button starts dead; RateUs gets it as _rate below to be able
    // to wake it.
    send.SetInteractable(false);
    send._onClick.Add(&rateUs, &RateUs::BtnGoRateUs);
    rateUs._rate = send;
}
