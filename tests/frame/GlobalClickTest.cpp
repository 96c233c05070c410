/*
 * Sends touches to a scene with a camera and objects in a line ahead of it, and checks which
 * object, if any, takes the tap. The clickable objects append their names to one shared list, so a
 * test reads both who was clicked and how often. Touches are queued and then a frame is run, since
 * a tap is judged over the frames between finger down and finger up. The tests cover the choice
 * among several hits, the distance that turns a tap into a drag, and the states in which the world
 * must not react.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterClickable.h"
#include "frame/CanvasUIScreens.h"
#include "frame/GlobalClick.h"
#include "frame/IClickable.h"
#include "frame/OpenCloseSelf.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

// Lives outside the fixture because the clickable components write to it without knowing the test.
// It has to be cleared before each case, or names from an earlier tap would remain.
std::vector<std::string> g_clicked;

// A clickable with a chosen priority, where the lower number wins. With onlyWithUi set it is
// passed over in start mode.
class Thing : public Component, public IClickable {
public:
    Thing(int priority, bool onlyWithUi) : _priority(priority), _onlyWithUi(onlyWithUi) {}
    int Priority() const override { return _priority; }
    bool ClickableOnlyWithActiveUI() const override { return _onlyWithUi; }
    void Click() override { g_clicked.push_back(Object().Name()); }

private:
    int _priority;
    bool _onlyWithUi;
};

// Replaces only the click, so that the priority and the UI rule are those of CharacterClickable.
class TappedCharacter : public CharacterClickable {
public:
    void Click() override { g_clicked.push_back(Object().Name()); }
};

/// A camera at the origin looking along +z through the middle of a 540 x 960 screen; things stand on that line.
class Taps : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{270, 480};

    void SetUp() override {
        g_clicked.clear();
        Screen::Set({540, 960}, {Vec2{0}, Vec2{540, 960}});
        Root().AddChild("camera").Add<Camera>();
        _screens = &Root().AddChild("screens").Add<CanvasUIScreens>();
        Root().AddChild("taps").Add<GlobalClick>();
        Step();
    }
    /// A thing on the ray, `z` metres ahead, on the "clickable" layer unless told otherwise.
    SceneObject& Place(const std::string& name, float z, const char* layer = "clickable") {
        SceneObject& object = Root().AddChild(name, Vec3{0, 0, z});
        object.Add<SphereCollider>(0.5f).SetLayer(Layers::Index(layer));
        return object;
    }
    void Touch(TouchPhase phase, Vec2 point, int finger = 0) {
        // One frame per call: the finger's landing has been handled before its lifting is queued.
        Input::QueueTouch(finger, phase, point);
        Step();
    }
    void Tap(Vec2 from, Vec2 to) {
        Touch(TouchPhase::Began, from);
        Touch(TouchPhase::Ended, to);
    }
    void Tap() { Tap(kMiddle, kMiddle); }

    CanvasUIScreens* _screens = nullptr;
};

// A lower priority number beats a nearer object; distance only settles a tie. The gem with 2 is
// therefore clicked at z = 7 behind a character at z = 4, while key and energy, both 1, go to the
// key in front.
TEST_F(Taps, ThePickRuleChoosesOneTarget) {
    struct Case {
        const char* what;
        bool hideMode;
        std::vector<std::tuple<std::string, int, bool>> things;  // nearest first: name, priority, only with the UI
        bool characterWithoutTap;                                // a bare "Character" object in front of them all
        std::vector<std::string> clicked;
    } cases[] = {
        {"a gem in front of a character", false, {{"gem", 2, false}, {"character", 14, true}}, false, {"gem"}},
        {"a gem behind a character", false, {{"character", 14, true}, {"gem", 2, false}}, false, {"gem"}},
        {"equal priorities: the first hit", false, {{"key", 1, false}, {"energy", 1, false}}, false, {"key"}},
        {"a bare character before a chest", false, {{"chest", 6, false}}, true, {"chest"}},
        {"hide mode, a character alone", true, {{"character", 14, true}}, false, {}},
        {"hide mode, a character and a pickup", true, {{"character", 14, true}, {"loot", 1, false}}, false, {"loot"}},
        {"hide mode, a portal before a chest", true, {{"portal", 9, true}, {"chest", 6, false}}, false, {"chest"}},
    };
    for (const Case& c : cases) {
        g_clicked.clear();
        std::vector<SceneObject*> made;
        // Has a collider but nothing to click, and stands at 2, before the first thing at 4. It
        // must not block the tap.
        if (c.characterWithoutTap) made.push_back(&Place("bare", 2, "Character"));
        float z = 4;
        for (const auto& [name, priority, onlyWithUi] : c.things) {
            if (name == "character") {
                SceneObject& character = Place(name, z, "Character");
                character.Add<TappedCharacter>();
                made.push_back(&character);
            } else {
                SceneObject& thing = Place(name, z);
                thing.Add<Thing>(priority, onlyWithUi);
                made.push_back(&thing);
            }
            z += 3;
        }
        if (c.hideMode) {
            _screens->TurnOnStartMode();
        } else {
            _screens->TurnOnNormalMode();
        }
        Step();
        Tap();
        EXPECT_EQ(g_clicked, c.clicked) << c.what;
        // The next case uses the same line of sight, so the old objects have to be gone before its
        // tap.
        for (SceneObject* object : made) object->Destroy();
        Step();
    }
}

TEST_F(Taps, ATouchIsATapUpToFiftyPixels) {
    Place("gem", 5).Add<Thing>(2, false);
    Step();
    Tap(kMiddle + Vec2{0, -25}, kMiddle + Vec2{0, 25});
    EXPECT_EQ(g_clicked.size(), 1u) << "exactly 50 pixels is a tap";
    Tap(kMiddle + Vec2{0, -26}, kMiddle + Vec2{0, 25});
    EXPECT_EQ(g_clicked.size(), 1u) << "51 pixels is a drag";
    Tap();
    EXPECT_EQ(g_clicked.size(), 2u) << "the next touch is measured from its own start";
}

TEST_F(Taps, NoTapWhenTheGameCannotTakeOne) {
    Place("gem", 5).Add<Thing>(2, false);
    Step();

    Touch(TouchPhase::Began, kMiddle);
    Touch(TouchPhase::Began, kMiddle, 1);
    // Queued without a step, so both fingers lift in the same frame and neither end is seen with
    // the other finger still down.
    Input::QueueTouch(0, TouchPhase::Ended, kMiddle);
    Touch(TouchPhase::Ended, kMiddle, 1);
    EXPECT_TRUE(g_clicked.empty()) << "a second finger down";

    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 1);
    Tap();
    EXPECT_TRUE(g_clicked.empty()) << "a window is open";
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 0);

    Time::SetScale(0);
    Step();
    Tap();
    EXPECT_TRUE(g_clicked.empty()) << "the game stands still";
    Time::SetScale(1);
    Step();

    // An ignored end leaves no old start behind: the next touch starts afresh.
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 1);
    // This start lies 200 pixels from the middle. Were it kept, the tap that follows would measure
    // as a drag, over the limit of 50, and be lost.
    Tap(kMiddle + Vec2{200, 0}, kMiddle + Vec2{200, 0});
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 0);
    Tap();
    EXPECT_EQ(g_clicked.size(), 1u);
}

TEST_F(Taps, ATapOnAButtonStaysOffTheWorld) {
    Place("gem", 5).Add<Thing>(2, false);
    SceneObject& canvas = Root().AddChild("canvas");
    canvas.Add<UiRect>();
    canvas.Add<Canvas>();
    SceneObject& button = canvas.AddChild("button");
    // The button is 100 units square on the screen's middle, right over the gem, so one tap could
    // reach both.
    button.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{100, 100});
    button.Add<Panel>();
    int pressed = 0;
    button.Add<Button>()._onClick.Bind(button, [&pressed] { ++pressed; });
    Step();
    Tap();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(g_clicked.empty());
}

TEST_F(Taps, TheTapThatClosesAWindowDoesNotReachTheWorld) {
    Place("gem", 5).Add<Thing>(2, false);
    SceneObject& holder = Root().AddChild("window holder");
    SceneObject& panel = holder.AddChild("window");
    OpenCloseSelf& window = holder.Add<OpenCloseSelf>();
    // The component sits on the holder, so that hiding the panel does not switch it off.
    window._obj = panel;
    window.Open();
    Step();
    Touch(TouchPhase::Began, kMiddle);
    window.Close();  // as its close button does, in the frame the finger lifts
    Touch(TouchPhase::Ended, kMiddle);
    EXPECT_TRUE(g_clicked.empty());
    RunFor(0.3f);
    Tap();
    EXPECT_EQ(g_clicked.size(), 1u) << "a quarter second later the world takes taps again";
}

}  // namespace
