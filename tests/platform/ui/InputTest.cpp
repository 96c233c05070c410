/*
 * Drives the interface with simulated fingers and checks what the components report back: clicks,
 * scroll offsets, stick directions, and which elements lie under a point. Each test builds a small
 * tree of elements, often with listeners that write into local variables, then sends touches
 * through the fixture and compares the result. Points are in screen pixels from the lower left
 * corner, with y upward. Where a test reads rectangles, targets or the elements under a point
 * directly, a frame has to run first, after the tree is built or the camera is changed. The
 * scrolling tests get their list ready made from a fixture of their own, built afresh for each
 * test.
 */
#include "platform/input/TapTarget.h"
#include "platform/timing/Time.h"
#include "platform/ui/Group.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Stick.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiFixture.h"

namespace {

using UiInput = UiTest;

/// Notes each frame whether the finger counts as over the interface, as the game's world taps would ask.
class OverUiProbe : public Component {
public:
    // Holds one entry for each update, oldest first. A Tap adds two, one for the press and one for
    // the release, so a test clears the list just before the touch and then compares it whole.
    std::vector<bool> seen;

private:
    void OnUpdate() override { seen.push_back(Ui::IsPointerOverUi(0)); }
};

// Anchor and pivot both sit at the lower left, so a button at {100, 100} of the default size
// covers x 100 to 220 and y 100 to 160. The TapTarget name is the one Ui::Targets reports, which
// is why tests look for names such as "test/row_9". The name is not moved into AddChild because it
// is needed again for the target.
SceneObject& AddButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size = {120, 60}) {
    SceneObject& object = parent.AddChild(name);
    object.Add<UiRect>(Vec2{0, 0}, position, size, Vec2{0, 0});
    object.Add<Panel>(PanelStyle::Button(Skins::kGreen));
    object.Add<Button>();
    object.Add<TapTarget>("test/" + name);
    return object;
}

// The first listener takes its own button away while the click is still being delivered, and the
// other two must run all the same. The first round hides the button and the second destroys it.
// The hidden button of the first round stays at the same place, so the second round also shows
// that it does not catch the tap meant for the new one.
TEST_F(UiInput, EveryListenerRunsInOrderWhenTheFirstHidesOrDestroysTheButton) {
    SceneObject& canvas = MakeCanvas();
    for (bool destroy : {false, true}) {
        SceneObject& object = AddButton(canvas, destroy ? "destroyed" : "hidden", {100, 100});
        Button& button = object.Get<Button>();
        std::vector<std::string> heard;
        // The listeners are bound with the canvas, not with the button, so what they are bound
        // with stays active when the button is hidden or destroyed.
        button._onClick.Bind(canvas, [&] {
            heard.push_back("first");
            if (destroy) {
                object.Destroy();
            } else {
                object.SetActive(false);
            }
        });
        button._onClick.Bind(canvas, [&] { heard.push_back("second"); });
        button._onClick.Bind(canvas, [&] { heard.push_back("third"); });
        Tap({150, 130});
        EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"})) << object.Name();
        Step();
        heard.clear();
        Tap({150, 130});
        EXPECT_TRUE(heard.empty()) << "a hidden or destroyed button takes no tap";
    }
}

TEST_F(UiInput, ASmallButtonTakesATouchOnItsMarginUpToAFingertip) {
    // On a screen 540 wide a fingertip is 72 pixels: a button of 40 reaches 16 further on every side.
    SceneObject& canvas = MakeCanvas();
    // The page fills the whole screen of 540 by 960, so a point beside a button lies on another
    // element and not on empty space. The margin has to win over that page.
    SceneObject& page = AddPanel(canvas, "page", {0, 0}, {0, 0}, {540, 960}, {0, 0});
    SceneObject& left = AddButton(page, "left", {100, 100}, {40, 40});
    SceneObject& right = AddButton(page, "right", {150, 100}, {40, 40});
    SceneObject& edge = AddButton(page, "edge", {0, 300}, {40, 40});
    std::vector<std::string> heard;
    for (SceneObject* button : {&left, &right, &edge}) {
        // The pointer is captured by value because the loop variable ends with each round, while
        // the listener runs later, during the taps.
        button->Get<Button>()._onClick.Bind(canvas, [&heard, button] { heard.push_back(button->Name()); });
    }
    // An empty name means that no button may hear the tap. Across, the left button covers 100 to
    // 140 and reaches 84 to 156; the right one covers 150 to 190 and reaches 134 to 206. The edge
    // button covers 0 to 40 and has no room on its left, so its 72 pixels run inward from 0: 68
    // still hits and 74 misses.
    const struct {
        Vec2 point;
        const char* pressed;
    } cases[] = {
        {{120, 120}, "left"},  {{86, 120}, "left"},  // on its margin, over the page it lies on
        {{120, 154}, "left"},                        // above it
        {{82, 120}, ""},                             // beyond the margin: the page
        {{151, 120}, "right"},                       // on the right's face, inside the left's margin: the face wins
        {{145, 120}, "right"},                       // between the two, on both margins: the one drawn later
        {{68, 320}, "edge"},                         // by the screen's edge the margin lies on the inner side
        {{74, 320}, ""},
    };
    for (const auto& test : cases) {
        heard.clear();
        Tap(test.point);
        const std::vector<std::string> expected =
            *test.pressed ? std::vector<std::string>{test.pressed} : std::vector<std::string>{};
        EXPECT_EQ(heard, expected) << test.point.x << ", " << test.point.y;
    }
}

// A tap that closes a window must not also count as a tap on the world behind it. The frame of the
// release therefore still has to answer true, although the window is already inactive when the
// frame is over.
TEST_F(UiInput, TheFingerIsOverTheInterfaceStillInTheFrameItsTouchEnds) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& window = AddPanel(canvas, "window", {0, 0}, {0, 0}, {400, 400}, {0, 0});
    SceneObject& close = AddButton(window, "close", {300, 300}, {80, 80});
    close.Get<Button>()._onClick.Bind(canvas, [&] { window.SetActive(false); });
    // The probe hangs under the root and not under the window, so it goes on noting frames after
    // the window is hidden.
    OverUiProbe& probe = Root().AddChild("probe").Add<OverUiProbe>();
    Step();
    // The Step above has already added an entry, which would shift the comparison below by one.
    probe.seen.clear();
    Tap({340, 340});
    EXPECT_FALSE(window.IsActiveSelf());
    Step();
    // The press, the release that closed the window, and the frame after, when no finger is down.
    EXPECT_EQ(probe.seen, (std::vector<bool>{true, true, false}));

    // Where the window was, a touch now reaches the world.
    probe.seen.clear();
    Tap({340, 340});
    EXPECT_EQ(probe.seen, (std::vector<bool>{false, false}));
}

TEST_F(UiInput, TouchesAreTestedThroughTheTransformThatPlacesTheDrawing) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& window = AddPanel(canvas, "window", {0.5f, 0.5f}, {0, 0}, {400, 400});
    SceneObject& card = AddPanel(window, "card", {0, 0}, {20, 20}, {100, 100}, {0, 0});
    // The window's scale of 0.5 and the screen, twice 540 by 960 each way, cancel out, so 400
    // units come to 400 pixels. The window spans 340 to 740 across and 760 to 1160 up; the card
    // starts 20 further in, at {360, 780}. A hit test that left out either factor would miss these
    // places.
    RectOf(window).SetScale(0.5f);
    Screen::Set({1080, 1920}, {Vec2{0}, Vec2{1080, 1920}});
    Step();
    // On the screen: the window is 400 pixels square about the centre, the card 100 at its lower left.
    const Rect drawn = RectOf(card).ScreenRect();
    ExpectRect(drawn, {{360, 780}, {460, 880}});
    UiDrawList list;
    card.Get<Panel>().Draw(list, RectOf(card), ViewState{});
    // The extent starts inside out, with a huge minimum and a tiny maximum, so the first vertex
    // sets both ends and no special case is needed.
    Rect extent{Vec2{1e9f}, Vec2{-1e9f}};
    for (const auto& vertex : list.Vertices()) {
        extent.min = glm::min(extent.min, vertex.position);
        extent.max = glm::max(extent.max, vertex.position);
    }
    EXPECT_NEAR(extent.Centre().x, drawn.Centre().x, 0.01f);
    EXPECT_NEAR(extent.Centre().y, drawn.Centre().y, 0.01f);
    // The drawing reaches 1.7 beyond the rectangle on each side, so a card 100 wide gives vertices
    // 103.4 apart. The equal centres above show that this surplus is even on both sides.
    EXPECT_NEAR(extent.Size().x, drawn.Size().x + 2 * (0.7f + 1), 0.01f);

    // The expected elements run from the front to the back, as Ui::ElementsAt gives them: the
    // card, then the window that holds it, then the canvas. The point {361, 879} is one pixel
    // inside the card's upper left corner, and {300, 700} lies outside the window but still on the
    // canvas.
    const struct {
        Vec2 point;
        std::vector<SceneObject*> under;
    } cases[] = {
        {{410, 830}, {&card, &window, &canvas}},
        {{361, 879}, {&card, &window, &canvas}},
        {{470, 830}, {&window, &canvas}},  // inside the card as it would be unscaled
        {{300, 700}, {&canvas}},
    };
    for (const auto& test : cases) {
        std::vector<SceneObject*> under;
        for (UiRect* rect : Ui::ElementsAt(test.point)) under.push_back(&rect->Object());
        EXPECT_EQ(under, test.under) << test.point.x << ", " << test.point.y;
    }
}

TEST_F(UiInput, AGroupThatDoesNotBlockLetsTouchesThroughAndOneNotInteractableSwitchesButtonsOff) {
    SceneObject& lower = MakeCanvas(0, "lower");
    // The button fills the lower canvas, so it lies under the cover wherever the tap falls. The
    // cover is 300 square about the centre, which is the point {270, 480} used by each tap here.
    SceneObject& object = AddButton(lower, "under", {0, 0}, {540, 960});
    int clicks = 0;
    object.Get<Button>()._onClick.Bind(lower, [&] { ++clicks; });
    SceneObject& upper = MakeCanvas(1, "upper");
    SceneObject& cover = AddPanel(upper, "cover", {0.5f, 0.5f}, {0, 0}, {300, 300});
    Group& group = cover.Add<Group>();
    OverUiProbe& probe = Root().AddChild("probe").Add<OverUiProbe>();

    Tap({270, 480});
    EXPECT_EQ(clicks, 0) << "the cover catches the touch";
    group._blocksInput = false;
    Tap({270, 480});
    EXPECT_EQ(clicks, 1) << "the touch goes through to the button";

    // The group sits on the lower canvas and the button inside it is switched off with it. The
    // cover still lets touches through at this point, so the two true entries below come from the
    // lower canvas and not from the cover.
    lower.Add<Group>()._interactable = false;
    probe.seen.clear();
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe.seen, (std::vector<bool>{true, true})) << "a switched-off button still stops the touch";

    // The group is switched on again first, so the next missing click can only be due to the
    // button's own switch.
    lower.Get<Group>()._interactable = true;
    object.Get<Button>().SetInteractable(false);
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, AButtonFiresOnlyWhenTheFingerLiftsOverIt) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& object = AddButton(canvas, "buy", {100, 100});
    Button& button = object.Get<Button>();
    int clicks = 0;
    button._onClick.Bind(canvas, [&] { ++clicks; });
    Touch(TouchPhase::Began, {150, 130});
    // The shrinking takes some time, so the scale is read after 0.2 seconds and not in the frame
    // of the press. The same wait follows the release before the scale is expected back at 1.
    RunFor(0.2f);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_NEAR(RectOf(object).PressScale(), Button::kPressedScale, 1e-4f) << "it shrinks while held";
    Touch(TouchPhase::Moved, {400, 400});
    Touch(TouchPhase::Ended, {400, 400});
    EXPECT_EQ(clicks, 0);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(RectOf(object).PressScale(), 1);
    Touch(TouchPhase::Began, {150, 130});
    // The finger is still over the button here, so it is the cancelled phase and not the place
    // that keeps the click from firing.
    Touch(TouchPhase::Canceled, {150, 130});
    EXPECT_EQ(clicks, 0);
    Tap({150, 130});
    EXPECT_EQ(clicks, 1);
}

// A hidden button is left out of the list altogether, while a covered one stays in it but is
// marked as not reachable. The cover spans x 0 to 300 and y 280 to 380 and is added after the
// button, whose 20 to 140 by 300 to 360 it hides completely.
TEST_F(UiInput, TargetsNameTheButtonsThatCanBeTappedNow) {
    SceneObject& canvas = MakeCanvas();
    AddButton(canvas, "open", {20, 20});
    SceneObject& hidden = AddButton(canvas, "hidden", {200, 20});
    hidden.SetActive(false);
    AddButton(canvas, "covered", {20, 300});
    AddPanel(canvas, "cover", {0, 0}, {0, 280}, {300, 100}, {0, 0});
    Step();
    std::vector<std::pair<std::string, bool>> found;
    for (const Ui::Target& target : Ui::Targets()) found.emplace_back(target.name, target.reachable);
    EXPECT_EQ(found, (std::vector<std::pair<std::string, bool>>{{"test/open", true}, {"test/covered", false}}));
}

class ScrollFixture : public UiTest {
protected:
    ScrollFixture() {
        SceneObject& canvas = MakeCanvas();
        SceneObject& viewport = AddPanel(canvas, "viewport", {0, 0}, {0, 0}, {200, 300}, {0, 0});
        scroll = &viewport.Add<ScrollView>();
        SceneObject& content = viewport.AddChild("content");
        UiRect& rect = content.Add<UiRect>();
        // The content hangs from the top edge of the viewport and is as wide as it. With its pivot
        // at the top it grows downward, so at offset 0 the first row shows at the top whatever the
        // height.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSize({0, 0});
        Stack& stack = content.Add<Stack>(Stack::Direction::Column, 0.f);
        stack._stretchAcross = true;
        // The height of 0 set above is replaced by that of the rows: 10 rows of 60 make 600. The
        // rows are given a width of 0 and get theirs from the stretching.
        stack._fitContent = true;
        for (int k = 0; k < 10; ++k) {
            SceneObject& row = AddButton(content, "row_" + std::to_string(k), {0, 0}, {0, 60});
            row.Get<Button>()._onClick.Bind(canvas, [this, k] { clicked.push_back(k); });
        }
        scroll->_content = &rect;
        Step();
    }

    ScrollView* scroll = nullptr;
    std::vector<int> clicked;
};

// At offset 0 the row k spans y from 240 - 60k to 300 - 60k, so the tap at 270 hits row 0 and the
// drag from 100 starts on row 3. Moving the finger up raises the offset. The two long drags go far
// past the ends, and once the content has settled the offset must be exactly 300 or 0.
TEST_F(ScrollFixture, ADragMovesTheContentWithinItsEndsAndDoesNotPressTheButtons) {
    EXPECT_FLOAT_EQ(scroll->Range(), 600 - 300);
    Tap({100, 270});
    EXPECT_EQ(clicked, std::vector<int>{0});
    Drag({100, 100}, {100, 220});
    EXPECT_TRUE(clicked.size() == 1) << "the drag began on a button, which must not fire";
    // The whole drag counts, and then the content glides on a little.
    EXPECT_GE(scroll->Offset(), 120);
    EXPECT_LT(scroll->Offset(), 200);
    Drag({100, 50}, {100, 1000}, 3);
    RunFor(1);
    EXPECT_FLOAT_EQ(scroll->Offset(), scroll->Range());
    // Row 0 is scrolled out of view: its place above the viewport is no button, and row 9 shows at the bottom.
    Tap({100, 310});
    // At offset 300 the rows 5 to 9 fill the viewport, with row 9 from 0 to 60, so this tap adds
    // the 9. The one at 310 is above the viewport's top edge at 300 and must add nothing.
    Tap({100, 30});
    EXPECT_EQ(clicked, (std::vector<int>{0, 9}));
    Drag({100, 250}, {100, -2000}, 3);
    RunFor(1);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
}

TEST_F(ScrollFixture, ATargetOutOfViewSaysWhichDragBringsItIn) {
    auto find = [](const std::string& name) {
        for (const Ui::Target& target : Ui::Targets()) {
            if (target.name == name) return target;
        }
        // A fatal assertion cannot be used in a lambda that returns a value, so a missing name is
        // noted as a failure and an empty target is returned, which lets the test go on.
        ADD_FAILURE() << name << " is not a target";
        return Ui::Target{};
    };
    const Ui::Target last = find("test/row_9");
    EXPECT_FALSE(last.reachable);
    // Row 9 lies from -300 to -240 before any scrolling. Dragging up by 300 brings it to 0 to 60,
    // just inside the bottom of the viewport.
    EXPECT_FLOAT_EQ(last.revealDrag.y, 300);
    EXPECT_EQ(find("test/row_0").revealDrag, Vec2{0});
    // The drag it gives, done by a finger, shows the row.
    Drag({100, 150}, Vec2{100, 150} + last.revealDrag + Vec2{0, 20});
    RunFor(1);
    EXPECT_TRUE(find("test/row_9").reachable);
}

TEST_F(ScrollFixture, AFlickGlidesOnAndSlowsDown) {
    // A drag of 80 stays well short of the range of 300, so the content has room to glide after
    // the release and is not stopped at once by the end.
    Drag({100, 50}, {100, 130}, 2);
    const float released = scroll->Offset();
    Step();
    const float glided = scroll->Offset();
    RunFor(2);
    const float rest = scroll->Offset();
    EXPECT_GT(glided, released);
    EXPECT_GT(rest, glided);
    Step();
    EXPECT_FLOAT_EQ(scroll->Offset(), rest) << "it comes to rest";
}

TEST_F(UiInput, TheStickPointsFromWhereTheFingerWentDown) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& area = canvas.AddChild("stick");
    area.Add<UiRect>(Vec2{0, 0}, Vec2{0, 0}, Vec2{540, 400}, Vec2{0, 0});
    Stick& stick = area.Add<Stick>(70.f);
    Touch(TouchPhase::Began, {100, 100});
    EXPECT_TRUE(stick.IsHeld());
    const struct {
        Vec2 finger;
        Vec2 direction;
    } cases[] = {{{135, 100}, {0.5f, 0}}, {{100, 30}, {0, -1}}, {{400, 100}, {1, 0}}, {{100, 100}, {0, 0}}};
    // The offset from the first touch is divided by the radius of 70 and limited to a length of 1.
    // A finger at 135 gives 35 / 70 = 0.5, one at 400 would give 300 / 70 and is held at 1, and
    // one back at the start gives 0.
    for (const auto& test : cases) {
        Touch(TouchPhase::Moved, test.finger);
        EXPECT_NEAR(stick.Direction().x, test.direction.x, 1e-4f);
        EXPECT_NEAR(stick.Direction().y, test.direction.y, 1e-4f);
    }
    Touch(TouchPhase::Moved, {400, 400});
    Touch(TouchPhase::Ended, {400, 400});
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(stick.Direction(), Vec2{0});
}

TEST_F(UiInput, TheTypewriterWritesOnRealTimeWhileTheClockStandsStill) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& page = canvas.AddChild("page");
    page.Add<UiRect>();
    Text& text = page.Add<Text>();
    Typewriter& writer = page.Add<Typewriter>(20.f);
    int shown = 0;
    writer._onTextShown.Bind(canvas, [&] { ++shown; });
    // With the scale at 0 the game's delta is 0 in each frame, as the last check confirms, so the
    // letters can only advance by real time.
    Time::SetScale(0);
    Step();
    writer.Play("Hello world");  // 11 characters: 0.55 s
    EXPECT_EQ(text.VisibleCharacters(), 0);
    // At 20 characters a second 0.25 seconds show 5. The next 0.35 seconds bring the total to 0.6,
    // past the 0.55 the text needs, and the count then becomes -1, the value a finished text has
    // here.
    RunFor(0.25f, 0.05f);
    EXPECT_EQ(text.VisibleCharacters(), 5);
    EXPECT_TRUE(writer.IsWriting());
    RunFor(0.35f, 0.05f);
    EXPECT_FALSE(writer.IsWriting());
    EXPECT_EQ(text.VisibleCharacters(), -1);
    EXPECT_EQ(shown, 1);
    writer.Complete();
    EXPECT_EQ(shown, 1) << "completing a finished text raises nothing";
    writer.Play("Again");
    writer.Complete();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(UiInput, AWorldCanvasFollowsItsObjectAndHidesBehindTheCamera) {
    SceneObject& bubble = Root().AddChild("bubble", Vec3{0.5f, 0.25f, 0});
    bubble.Add<UiRect>(Vec2{0}, Vec2{0}, Vec2{100, 40}, Vec2{0.5f, 0});
    // The lift is added to the object's position before the projection: {0.5, 0.25} becomes {0.5,
    // 0.5} in clip space. On a screen of 540 by 960 that is x 1.5 / 2 * 540 = 405 and y 1.5 / 2 *
    // 960 = 720. The pivot is at the middle of the bottom edge, hence the rectangle from 355 to
    // 455 and from 720 to 760.
    bubble.Add<Canvas>(0, true)._lift = Vec3{0, 0.25f, 0};
    bubble.Add<Panel>();
    // Clip space is the world's x and y.
    Ui::SetWorldCamera(glm::mat4{1});
    Step();
    ExpectRect(bubble.Get<UiRect>().ScreenRect(), {{355, 720}, {455, 760}});
    EXPECT_FALSE(Ui::ElementsAt({405, 730}).empty());
    bubble.SetPosition({0, 0, 0});
    Step();
    ExpectRect(bubble.Get<UiRect>().ScreenRect(), {{220, 600}, {320, 640}});
    glm::mat4 behind{1};
    // Matrices in glm are indexed by column first, so this is the constant part of w. Each point
    // then gets w = -1, which counts as behind the camera.
    behind[3][3] = -1;
    Ui::SetWorldCamera(behind);
    Step();
    EXPECT_TRUE(Ui::ElementsAt({270, 610}).empty());
}

TEST_F(UiInput, WorldCanvasesLieUnderTheScreenAndTheNearerOverTheFarther) {
    // Both bubbles stand at the centre and differ only in depth, so they cover the same point of
    // the screen. The camera set below makes w = z + 1, which gives 6 for the far one and 2 for
    // the near one.
    auto bubble = [&](std::string name, float depth) -> SceneObject& {
        SceneObject& object = Root().AddChild(std::move(name), Vec3{0, 0, depth});
        object.Add<UiRect>(Vec2{0}, Vec2{0}, Vec2{100, 40});
        object.Add<Canvas>(0, true);
        object.Add<Panel>();
        return object;
    };
    SceneObject& far = bubble("far", 5);
    SceneObject& near = bubble("near", 1);
    SceneObject& hud = MakeCanvas(0, "hud");
    // The bar covers y 490 to 500, so the first query at 480 misses it and finds only its canvas,
    // while the second at 495 hits it.
    SceneObject& bar = AddPanel(hud, "bar", {0.5f, 0.5f}, {0, 15}, {540, 10});
    glm::mat4 perspective{1};
    perspective[2][3] = 1;  // w grows with the distance
    Ui::SetWorldCamera(perspective);
    Step();
    std::vector<SceneObject*> under;
    for (UiRect* rect : Ui::ElementsAt({270, 480})) under.push_back(&rect->Object());
    EXPECT_EQ(under, (std::vector<SceneObject*>{&hud, &near, &far})) << "the screen canvas covers all";
    under.clear();
    for (UiRect* rect : Ui::ElementsAt({270, 495})) under.push_back(&rect->Object());
    EXPECT_EQ(under.front(), &bar);
}

TEST_F(UiInput, ADraggableSliderFollowsTheFingerAndAButtonShowsItsSelection) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& volume = canvas.AddChild("volume");
    volume.Add<UiRect>(Vec2{0}, Vec2{100, 100}, Vec2{200, 20}, Vec2{0});
    Slider& slider = volume.Add<Slider>();
    slider._draggable = true;
    std::vector<float> heard;
    slider._onValueChanged.Bind(canvas, [&](float value) { heard.push_back(value); });
    Touch(TouchPhase::Began, {150, 110});
    Touch(TouchPhase::Moved, {400, 110});
    Touch(TouchPhase::Ended, {400, 110});
    // The slider spans x 100 to 300, so 150 gives 50 / 200 = 0.25 and 400 is held at 1. Lifting
    // the finger at the same place changes no value and so adds no third entry.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1}));

    SceneObject& english = AddButton(canvas, "english", {100, 300});
    english.Get<Panel>()._selectedStyle = PanelStyle::Button(Skins::kOrange);
    Step();
    // Draws the button's panel into a fresh list and returns the colour of each vertex. The
    // selection is read from the button at the time of the call, so no frame is needed between
    // SetSelected and the second drawing.
    auto faceColour = [&] {
        UiDrawList list;
        ViewState view;
        view.selected = english.Get<Button>().IsSelected();
        english.Get<Panel>().Draw(list, RectOf(english), view);
        std::vector<Color> colours;
        for (const auto& vertex : list.Vertices()) colours.push_back(vertex.color);
        return colours;
    };
    const std::vector<Color> plain = faceColour();
    english.Get<Button>().SetSelected(true);
    EXPECT_NE(faceColour(), plain);
}

}  // namespace
