/*
 * Builds a map's interface objects in code and links their components by setting fields. A window
 * is put together in layers: BuildWindow calls BuildWindowWithoutClose, which calls
 * BuildWindowFace, which calls FramedPage, and the page to fill comes back up the same way.
 * Several functions work out their offsets from the same `size`, so those offsets have to change
 * together. Windows, bubbles, the banner and the icons are switched off before they are handed
 * back.
 */
#include "scenes/Interface.h"

#include "events/AlertEventText.h"
#include "frame/ActionMessage.h"
#include "frame/CanvasUIScreens.h"
#include "frame/DialogueUI.h"
#include "frame/GlobalClick.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PopUp.h"
#include "platform/input/TapTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"

namespace {

constexpr int kWorldCanvasOrder = 0;
constexpr int kWindowOrder = 10;

}  // namespace

// The dispatcher and the banner's component sit on their own children of `root`, while the
// banner's visible part lies on `canvas`, so switching that part off leaves the component's object
// active. The result holds references into the scene and must not be used after these objects are
// gone.
MapInterface PutMapInterface(SceneObject& root, SceneObject& canvas, CanvasUIScreens& screens) {
    SceneObject& blocked = Element(canvas, "control blocked", Vec2{0.5f, 0}, Vec2{0, 150}, {64, 64});
    blocked.Add<Panel>(PanelStyle::Pill());
    Filled(blocked, "icon", 10).Add<Image>("🔒");
    blocked.SetActive(false);
    screens._iconBlockControl = blocked;

    // The red title of a world event, under the counters and under the night's countdown and its skip button, which
    // go on through an event.
    SceneObject& alert = Element(canvas, "alert title", Vec2{0.5f, 1}, Vec2{0, -345}, {260, 54});
    alert.Add<Panel>(PanelStyle::Button(Skins::kRed, 20))._catchesTouches = false;
    AlertEventText& title = alert.Add<AlertEventText>();
    title._alertText = Label(Filled(alert, "text", 8), "", 24);
    alert.SetActive(false);
    screens._alertTitle = title;

    GlobalClick& taps = root.AddChild("taps").Add<GlobalClick>();
    taps._screens = screens;

    // The banner slides up into place under the alert title and lets taps through.
    // Narrow enough to pass the loot button at the right.
    SceneObject& bannerObject = Element(canvas, "banner", Vec2{0.5f, 1}, Vec2{0, -405}, {380, 58});
    Group& group = bannerObject.Add<Group>();
    group._blocksInput = false;
    bannerObject.Add<Panel>(PanelStyle::Button(Skins::kPurple, 20))._catchesTouches = false;
    ActionMessage& banner = root.AddChild("action message").Add<ActionMessage>();
    banner._container = group;
    banner._text = Label(Filled(bannerObject, "text", 10), "", 19);
    bannerObject.SetActive(false);
    return {taps, banner};
}

// `size` is the outer size of the frame; the page lies 8 units inside it, so its contents have
// less room than `size` says. The frame's centre is 20 units below the parent's centre, an offset
// the ribbon and the close button repeat.
SceneObject& FramedPage(SceneObject& parent, Vec2 size) {
    PanelStyle frame = Gradient(Color::Hex(0xD9944A), Color::Hex(0xA8652E), 28);
    frame.outline = 3;
    frame.shadowColor = Color::Hex(0, 0.45f);
    frame.shadowOffset = {0, -12};
    frame.shadowSoftness = 16;
    SceneObject& body = Element(parent, "frame", Vec2{0.5f}, Vec2{0, -20}, size);
    body.Add<Panel>(frame);
    SceneObject& page = Filled(body, "page", 8);
    page.Add<Panel>(Gradient(Color::Hex(0xFFF6DF), Color::Hex(0xFFE9C2), 22));
    return page;
}

WindowFace BuildWindowFace(SceneObject& holder, const std::string& titleKey, Vec2 size) {
    SceneObject& shown = holder.AddChild("window");
    shown.Add<UiRect>().Stretch();
    shown.Add<Canvas>(kWindowOrder);
    shown.SetActive(false);

    // The backdrop catches every touch around the window, so that nothing behind it is pressed.
    Filled(shown, "backdrop").Add<Panel>(PanelStyle::Flat(Color::Hex(0x150E30, 0.45f), 0));
    SceneObject& page = FramedPage(shown, size);

    // The ribbon straddles the frame's top edge. For a height of 600 that edge is at 300 - 20 =
    // 280 and the ribbon's centre at 284.
    SceneObject& ribbon = Element(shown, "title", Vec2{0.5f}, Vec2{0, size.y / 2 - 20 + 4}, {240, 62});
    ribbon.Add<Panel>(PanelStyle::Button(Skins::kOrange, 22, true));
    // A window without a title key writes its own title on the ribbon.
    Text& title = Label(Filled(ribbon, "text", 8), "", 34);
    if (!titleKey.empty()) title.SetKey(titleKey);
    return {shown, page};
}

OpenCloseSelf& BuildWindowWithoutClose(SceneObject& canvas, const std::string& name, const std::string& titleKey,
                                       Vec2 size, SceneObject** pageOut) {
    SceneObject& holder = canvas.AddChild(name);
    OpenCloseSelf& window = holder.Add<OpenCloseSelf>();
    const WindowFace face = BuildWindowFace(holder, titleKey, size);
    window._obj = face.shown;
    // The address is that of the page object in the scene, not of the local `face`, so it stays
    // valid after the return. A caller that doesn't need the page passes null.
    if (pageOut) *pageOut = &face.page;
    return window;
}

// `size` must be the one the frame was built with, as nothing here measures the frame. For 400 by
// 600 the frame's corner is at (200, 280) and the button's centre at (180, 270), just inside it.
Button& AddCloseButton(SceneObject& shown, const std::string& name, Vec2 size) {
    SceneObject& close = Element(shown, "close", Vec2{0.5f}, Vec2{size.x / 2 - 20, size.y / 2 - 20 - 10}, {50, 52});
    close.Add<Panel>(PanelStyle::Button(Skins::kRed, 17, true));
    close.Add<TapTarget>(name + "/close");
    Text& cross = Label(Filled(close, "x", 2), "", 30);
    cross.SetText("X");
    return close.Add<Button>();
}

OpenCloseSelf& BuildWindow(SceneObject& canvas, const std::string& name, const std::string& titleKey, Vec2 size,
                           SceneObject** page) {
    OpenCloseSelf& window = BuildWindowWithoutClose(canvas, name, titleKey, size, page);
    AddCloseButton(*window._obj, name, size)._onClick.Add(&window, &OpenCloseSelf::Close);
    return window;
}

// Unlike a window's, this component sits on the very object that is switched off, so the caller
// gets it on an inactive object.
PopUp& BuildPopUp(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                  bool isTutorialStep) {
    SceneObject& bubble = Element(parent, name, anchor, position, size);
    Panel& panel = bubble.Add<Panel>(PanelStyle::Bubble());
    panel._catchesTouches = false;
    PopUp& popUp = bubble.Add<PopUp>();
    popUp._noTutor = !isTutorialStep;
    Text& text = Label(Filled(bubble, "text", 10), "", 18, kPageText, false);
    text.SetWrap(true);
    popUp._text = text;
    bubble.SetActive(false);
    return popUp;
}

// The display stays active; only the bubble and the eye are switched off, so either can be shown
// without the other. They are stacked from the display's bottom edge, at 40 and 100 units.
DialogueUI& BuildSpeechBubble(SceneObject& unit, float lift) {
    SceneObject& display = unit.AddChild("speech");
    display.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{200, 90}, Vec2{0.5f, 0});
    Canvas& canvas = display.Add<Canvas>(kWorldCanvasOrder, true);
    canvas._lift = Vec3{0, lift, 0};
    DialogueUI& dialogue = display.Add<DialogueUI>();

    SceneObject& bubble = Element(display, "bubble", Vec2{0.5f, 0}, Vec2{0, 40}, {180, 56});
    bubble.Add<Panel>(PanelStyle::Bubble())._catchesTouches = false;
    dialogue._tooltip = bubble.Get<UiRect>();
    dialogue._text = Label(Filled(bubble, "text", 8), "", 17, kPageText, false);
    bubble.SetActive(false);

    SceneObject& eye = Element(display, "eye", Vec2{0.5f, 0}, Vec2{0, 100}, {36, 36});
    eye.Add<Image>("👁️");
    eye.SetActive(false);
    dialogue._eyeIcon = eye;
    dialogue._emotionSpawnPoint = display.AddChild("emotion");
    return dialogue;
}
