/*
 * Assembles the loading screen as a tree of objects and wires the parts to one another. The
 * loading canvas holds the progress slider, and the comic's canvas starts switched off. The loader
 * is given both, and the comic's animation is given the loader in return, so those links are made
 * last. Comic pages are built in the order of the data, and one button over the whole screen steps
 * through them. The consent window is not built during assembly: a function that builds it is left
 * with the consent manager.
 */
#include "scenes/LoadingScene.h"

#include <string>
#include <vector>

#include "frame/AllAnalytics.h"
#include "frame/ComicsAnimation.h"
#include "frame/ComicsPage.h"
#include "frame/GDPRWindowController.h"
#include "frame/HindiBlockController.h"
#include "frame/MapLoader.h"
#include "frame/UserConsentManager.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/render/Icons.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"

namespace {

constexpr Color kInk = Skins::kInk;
constexpr int kFirstMap = 1;
constexpr int kLastMap = 2;
constexpr int kIconPixels = 256;

// A higher order is meant to lie above a lower one: the loading screen uses 0, the comic 10, and
// the consent window, which makes its own canvas because it must start hidden, 20.
SceneObject& MakeCanvas(SceneObject& parent, const std::string& name, int order) {
    SceneObject& canvas = parent.AddChild(name);
    canvas.Add<UiRect>();
    canvas.Add<Canvas>(order);
    return canvas;
}

/// A glossy button with a label, named for scripts.
Button& LabelledButton(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                       const Skin& skin, float textSize, Ref<Text>* label, const std::string& target) {
    // The last argument of the button's style depends on the height: the accept button, 76 high,
    // gets true, while the two link buttons, exactly 50 high, get false.
    SceneObject& object = Element(parent, name, anchor, position, size);
    object.Add<Panel>(PanelStyle::Button(skin, 18, size.y > 50));
    Button& button = object.Add<Button>();
    if (!target.empty()) object.Add<TapTarget>(target);
    Text& text = Label(Filled(object, "label", 6), "", textSize);
    // The label starts with no words, so a caller that wants to fill it later has to pass
    // somewhere to keep it; null means that it is not needed.
    if (label) *label = text;
    return button;
}

/// The wooden frame round a cream page of the look, over a darkened screen that swallows taps.
SceneObject& WindowFrame(SceneObject& canvas, Vec2 size) {
    // The backdrop is added before the window so that it lies behind it.
    SceneObject& backdrop = Filled(canvas, "backdrop");
    backdrop.Add<Panel>(PanelStyle::Flat(Color::Hex(0x150E30, 0.45f), 0));
    PanelStyle frame = Gradient(Color::Hex(0xD9944A), Color::Hex(0xA8652E), 28);
    frame.outline = 3;
    frame.shadowColor = Color::Hex(0, 0.45f);
    frame.shadowOffset = {0, -12};
    frame.shadowSoftness = 16;
    SceneObject& window = Element(canvas, "window", Vec2{0.5f}, Vec2{0, 20}, size);
    window.Add<Panel>(frame);
    // The inset of 8 is what shows the wood as a border: a window of 500 by 720 leaves a page of
    // 484 by 704. The page is returned, not the window, so callers place their elements relative
    // to the cream area.
    SceneObject& page = Filled(window, "page", 8);
    page.Add<Panel>(Gradient(Color::Hex(0xFFF6DF), Color::Hex(0xFFE9C2), 22));
    return page;
}

/// The consent window: title ribbon, logo, the text (or its Hindi block), the two links and the accept button.
GDPRWindowController& BuildConsentWindow(SceneObject& parent) {
    // Made hidden, so the parts below can be created and wired into the controller before the
    // window is shown.
    SceneObject& canvas = parent.AddHiddenChild("consent");
    canvas.Add<UiRect>();
    canvas.Add<Canvas>(20);
    GDPRWindowController& window = canvas.Add<GDPRWindowController>();
    SceneObject& page = WindowFrame(canvas, {500, 720});

    // The window is 720 high with its centre 20 above the middle of the canvas, so its top edge is
    // at 20 + 360 = 380. The ribbon is centred on that edge and therefore belongs to the canvas,
    // not to the page.
    SceneObject& ribbon = Element(canvas, "title", Vec2{0.5f}, Vec2{0, 380}, {330, 66});
    ribbon.Add<Panel>(PanelStyle::Button(Skins::kOrange, 22, true));
    window._header = Label(Filled(ribbon, "text", 8), "", 32);

    SceneObject& logo = Element(page, "logo", Vec2{0.5f, 1}, Vec2{0, -120}, {170, 170});
    window._logo = logo.Add<Image>();

    SceneObject& main = Element(page, "text", Vec2{0.5f, 1}, Vec2{0, -350}, {430, 250});
    window._mainText = Label(main, "", 20, kPageText, false);
    window._mainText->SetWrap(true);
    window._mainText->SetAlignment(HorizontalAlign::Centre, VerticalAlign::Top);

    // Takes exactly the same rectangle as the main text, so the two must not be shown together;
    // this one starts switched off.
    SceneObject& hindi = Element(page, "hindi", Vec2{0.5f, 1}, Vec2{0, -350}, {430, 250});
    hindi.SetActive(false);
    HindiBlockController& block = hindi.Add<HindiBlockController>();
    SceneObject& hindiText = Element(hindi, "description", Vec2{0.5f, 1}, Vec2{0, -95}, {430, 190});
    block._description = Label(hindiText, "", 20, kPageText, false);
    block._description->SetWrap(true);
    block._description->SetAlignment(HorizontalAlign::Centre, VerticalAlign::Top);
    // The short and the long name share one place at the foot of the block. Both start switched
    // off, and the controller gets the object as well as the text of each, so that it can show the
    // one that fits.
    SceneObject& shortName = Element(hindi, "short name", Vec2{0.5f, 0}, Vec2{0, 25}, {300, 40});
    shortName.SetActive(false);
    block._shortNameBlock = shortName;
    block._shortNameText = Label(shortName, "", 24, kPageText, false);
    SceneObject& longName = Element(hindi, "long name", Vec2{0.5f, 0}, Vec2{0, 25}, {430, 40});
    longName.SetActive(false);
    block._longNameBlock = longName;
    block._longNameText = Label(longName, "", 19, kPageText, false);
    window._hindiBlock = block;

    // Each link button is 206 wide and centred 108 from the middle, which leaves a gap of 10
    // between them.
    window._termsButton = LabelledButton(page, "terms", Vec2{0.5f, 0}, Vec2{-108, 175}, {206, 50}, Skins::kBlue, 18,
                                         &window._termsText, "consent/terms");
    window._privacyButton = LabelledButton(page, "privacy", Vec2{0.5f, 0}, Vec2{108, 175}, {206, 50}, Skins::kBlue, 18,
                                           &window._privacyText, "consent/privacy");
    window._acceptButton = LabelledButton(page, "accept", Vec2{0.5f, 0}, Vec2{0, 80}, {300, 76}, Skins::kGreen, 30,
                                          &window._acceptText, "consent/accept");

    SceneObject& language = Element(page, "language", Vec2{1, 0}, Vec2{-40, 20}, {60, 20});
    window._languageLabel = Label(language, "", 14, kPageText, false);
    return window;
}

/// One comic page: its picture, staged from models over a sky and a sea, and its text box below.
ComicsPage& BuildPage(SceneObject& comics, const Data& page, int number) {
    page.AllowOnly({"text", "sky", "ground", "things", "mist", "eyes", "glow"});
    // A page starts switched off, so building several of them on one canvas shows none yet.
    SceneObject& root = Filled(comics, "page_" + std::to_string(number));
    root.SetActive(false);

    PanelStyle frame = Gradient(Color::Hex(0xD9944A), Color::Hex(0xA8652E), 28);
    frame.outline = 3;
    frame.shadowColor = Color::Hex(0, 0.45f);
    frame.shadowOffset = {0, -12};
    frame.shadowSoftness = 16;
    SceneObject& picture = Element(root, "picture", Vec2{0.5f, 1}, Vec2{0, -330}, {484, 536});
    picture.Add<Panel>(frame);
    const std::vector<Color> sky = {page["sky"].At(0).Colour(), page["sky"].At(1).Colour()};
    SceneObject& scene = Filled(picture, "scene", 8);
    scene.Add<Panel>(Gradient(sky[0], sky[1], 22));
    const Color ground = page["ground"].Colour();
    // The scene is the 484 wide picture less 8 on either side, hence 468. The band is 140 high
    // with its centre at 70, so it stands on the lower edge. Its second colour is the ground at 80
    // percent, for example 0.5 becomes 0.4.
    SceneObject& band = Element(scene, "ground", Vec2{0.5f, 0}, Vec2{0, 70}, {468, 140});
    band.Add<Panel>(Gradient(ground, Color{ground.r * 0.8f, ground.g * 0.8f, ground.b * 0.8f, 1}, 22));
    if (const Data* glow = page.Find("glow")) {
        // A square of 300 with a corner radius of 150 is drawn as a circle; 234 is half of the
        // scene's 468, so it is centred across.
        SceneObject& light = Element(scene, "glow", {0, 0}, {234, 250}, {300, 300});
        light.Add<Panel>(PanelStyle::Flat(glow->At(0).Colour().WithAlpha(glow->At(1).Float()), 150));
    }
    // Positions are measured from the lower left corner of the scene. The things are added in the
    // order of the data, so a later one lies over an earlier one.
    for (const Data& thing : page.Items("things")) {
        thing.AllowOnly({"model", "at", "size"});
        const float size = thing["size"].Float();
        SceneObject& object = Element(scene, thing["model"].String(), {0, 0}, thing["at"].Vector2(), Vec2{size});
        object.Add<Image>(Icons::Get(thing["model"].String(), kIconPixels));
    }
    if (const Data* mist = page.Find("mist")) {
        const Color colour = mist->At(0).Colour().WithAlpha(mist->At(1).Float());
        for (int k = 0; k < 3; ++k) {
            // The puffs stand at x 120, 235 and 350 and at y 70, 92 and 70. They are 200 wide but
            // 115 apart, so neighbours overlap by 85 and read as one bank.
            SceneObject& puff = Element(scene, "mist", {0, 0}, {120.f + 115 * k, 70.f + 22 * (k % 2)}, {200, 80});
            puff.Add<Panel>(PanelStyle::Flat(colour, 40));
        }
    }
    // What lives in the mist shows only its eyes.
    for (const Data& eyes : page.Items("eyes")) {
        const Vec2 at = eyes.Vector2();
        // The data gives the point between the eyes; each eye is 11 wide and 9 to the side of it,
        // which leaves 7 between them.
        for (float side : {-9.f, 9.f}) {
            SceneObject& eye = Element(scene, "eye", {0, 0}, at + Vec2{side, 0}, {11, 8});
            eye.Add<Panel>(PanelStyle::Flat(Color::Hex(0xFF4F7A), 4));
        }
    }

    SceneObject& box = Element(root, "words", Vec2{0.5f, 0}, Vec2{0, 300}, {484, 150});
    PanelStyle bubble = PanelStyle::Bubble();
    bubble.tail = 0;
    box.Add<Panel>(bubble);
    SceneObject& words = Filled(box, "text", 18);
    Label(words, "", 22, kPageText, false).SetWrap(true);
    // The typewriter goes on the same object as the text it writes, after the label has been put
    // there.
    Typewriter& writer = words.Add<Typewriter>(40.f);

    SceneObject& hint = Element(root, "continue", Vec2{0.5f, 0}, Vec2{0, 180}, {300, 40});
    Label(hint, "", 20).SetKey("Common/tap_to_continue");

    // The component sits on the comic's canvas and not on the page's own root, so it stays
    // reachable while that root is switched off. The canvas thus carries one such component for
    // each page.
    ComicsPage& component = comics.Add<ComicsPage>();
    component.pageParent = root;
    component.close = hint;
    component.txtPlayer = writer;
    // The key is kept, not the words; the text box above is left empty until the page is played.
    component._textKey = page["text"].String();
    return component;
}

}  // namespace

void AssembleLoadingScene(SceneAssembly& assembly, const Data& loading) {
    loading.AllowOnly({"sky", "pages"});
    SceneObject& root = assembly.root;
    root.AddChild("analytics").Add<AllAnalytics>();

    SceneObject& canvas = MakeCanvas(root, "loading", 0);
    SceneObject& background = Filled(canvas, "background");
    background.Add<Panel>(Gradient(loading["sky"].At(0).Colour(), loading["sky"].At(1).Colour(), 0));
    SceneObject& logo = Element(canvas, "logo", Vec2{0.5f}, Vec2{0, 120}, {220, 220});
    logo.Add<Image>(Icons::Get("crystal", kIconPixels));
    Label(Element(canvas, "title", Vec2{0.5f}, Vec2{0, -40}, {480, 80}), "Quillmere", 56);
    SceneObject& bar = Element(canvas, "progress", Vec2{0.5f, 0}, Vec2{0, 110}, {360, 26});
    Slider& slider = bar.Add<Slider>(Skins::kGreen, 0.f);
    Label(Element(canvas, "loading", Vec2{0.5f, 0}, Vec2{0, 150}, {360, 40}), "", 22).SetKey("Common/loading");

    SceneObject& comics = MakeCanvas(root, "comics", 10);
    comics.SetActive(false);
    Filled(comics, "background").Add<Panel>(Gradient(Color::Hex(0x150E30), Color::Hex(0x2A2046), 0));
    ComicsAnimation& animation = comics.Add<ComicsAnimation>();
    animation.COMICS_ID = ComicsAnimation::kComicsForMap1;
    int number = 1;
    // The order of this list is the order of reading, and the numbers in the object names start
    // from 1.
    for (const Data& page : loading.Items("pages")) animation.comicsPage.push_back(BuildPage(comics, page, number++));
    if (animation.comicsPage.size() < 1) loading.Fail("the intro comic needs pages");
    // The whole screen, over the pages, turns the page, so that a tap anywhere goes on.
    SceneObject& next = Filled(comics, "next");
    // The panel has an alpha of 0: it covers the screen for the button without hiding the pages
    // under it.
    next.Add<Panel>(PanelStyle::Flat(Color::Hex(0, 0), 0));
    Button& turn = next.Add<Button>();
    next.Add<TapTarget>("comics/next");
    // The lambda refers to the animation, which sits on this button's parent, so the two belong to
    // the same tree and must go together.
    turn._onClick.Bind(animation, [&animation] { animation.ShowNextPage(); });

    MapLoader& loader = root.AddChild("loader").Add<MapLoader>();
    loader.progressBar = slider;
    loader.comics = comics;
    loader._firstMap = kFirstMap;
    loader._lastMap = kLastMap;
    animation.mapLoader = loader;

    // The consent manager is reached through a global instance and may call this after assembly
    // has returned, so the lambda captures nothing. The window goes under whichever parent is
    // passed at that time.
    UserConsentManager::Instance().userConsentSettings.popupTemplate =
        [](SceneObject& parent) -> GDPRWindowController& { return BuildConsentWindow(parent); };
}
