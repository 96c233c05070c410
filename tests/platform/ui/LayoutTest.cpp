/*
 * Checks where interface elements land on the screen, when a layout runs, and which elements
 * UiElements::Collect returns in which state. The tests build a small tree under a canvas and call
 * Step before they read it, and again after a change, because rectangles are read once a step has
 * brought the layout up to date. Expected rectangles are in pixels with y pointing up. On the
 * fixture's screen one unit is one pixel, so the numbers can be worked out by hand; the tests that
 * call Screen::Set change that screen.
 */
#include "platform/ui/Group.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiFixture.h"

namespace {

using Layout = UiTest;

TEST_F(Layout, AnchorsPivotsAndStretchPlaceTheRectangle) {
    SceneObject& canvas = MakeCanvas();
    const struct {
        // The size is added to the span between the anchors. With both anchors at one point it is
        // the size itself; over a full stretch, -16 leaves 540 - 16 = 524 of width, from 8 to 532.
        // The position moves the pivot away from the anchors.
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    } cases[] = {
        // The top left corner, moved in by 10 and down by 20.
        {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {{10, 890}, {110, 940}}},
        // A bottom bar, centred.
        {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 16}, {200, 76}, {{170, 16}, {370, 92}}},
        // Stretched over the parent, less 8 on every side.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16}, {{8, 8}, {532, 952}}},
        // Across the top, 100 high.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {{0, 860}, {540, 960}}},
    };
    std::vector<UiRect*> rects;
    for (const auto& test : cases) {
        UiRect& rect = canvas.AddChild("element").Add<UiRect>();
        rect.SetAnchors(test.anchorMin, test.anchorMax);
        rect.SetPivot(test.pivot);
        rect.SetPosition(test.position);
        rect.SetSize(test.size);
        // Kept in the order of the cases, so that index k pairs a rectangle with its expected one
        // in both passes below.
        rects.push_back(&rect);
    }
    Step();
    for (std::size_t k = 0; k < rects.size(); ++k) ExpectRect(rects[k]->ScreenRect(), cases[k].expected);

    // A screen twice as wide doubles every rectangle on it: the layout is in units of a screen 540 wide.
    Screen::Set({1080, 1920}, {Vec2{0}, Vec2{1080, 1920}});
    Step();
    for (std::size_t k = 0; k < rects.size(); ++k) {
        ExpectRect(rects[k]->ScreenRect(), {cases[k].expected.min * 2.f, cases[k].expected.max * 2.f});
    }
}

TEST_F(Layout, ChildrenAreAnchoredInTheirParentAndScaleAboutItsPivot) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& window = AddPanel(canvas, "window", {0.5f, 0.5f}, {0, 0}, {400, 600});
    SceneObject& close = AddPanel(window, "close", {1, 1}, {-10, -10}, {50, 50}, {1, 1});
    Step();
    // The window spans (70, 180) to (470, 780). The button's pivot is its own top right corner,
    // which therefore lies 10 inside the window's, at (460, 770).
    ExpectRect(RectOf(close).ScreenRect(), {{410, 720}, {460, 770}});
    RectOf(window).SetScale(0.5f);
    Step();
    // About the window's centre (270, 480): the close button moves in halfway and halves.
    ExpectRect(RectOf(window).ScreenRect(), {{170, 330}, {370, 630}});
    // The top right corner is at 270 + (460 - 270) / 2 = 365 and 480 + (770 - 480) / 2 = 625.
    ExpectRect(RectOf(close).ScreenRect(), {{340, 600}, {365, 625}});
}

TEST_F(Layout, RowsAndColumnsLineUpTheShownChildren) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& column = AddPanel(canvas, "column", {0, 0}, {0, 0}, {200, 300}, {0, 0});
    Stack& stack = column.Add<Stack>(Stack::Direction::Column, 10.f);
    stack._padding.top = 5;
    stack._alignment = {0.5f, 1};
    std::vector<SceneObject*> children;
    for (int k = 0; k < 4; ++k) children.push_back(&AddPanel(column, "item", {0, 0}, {0, 0}, {100, 40}));
    // A hidden child takes up neither height nor a gap, so the fourth item moves up into the third
    // place, its top at 205 - 10 = 195.
    children[2]->SetActive(false);
    Step();
    // The top edge is 300 less the padding of 5. The alignment of 0.5 centres the width of 100 in
    // 200, which leaves 50 on each side.
    ExpectRect(RectOf(*children[0]).ScreenRect(), {{50, 255}, {150, 295}}, "first");
    ExpectRect(RectOf(*children[1]).ScreenRect(), {{50, 205}, {150, 245}}, "second");
    ExpectRect(RectOf(*children[3]).ScreenRect(), {{50, 155}, {150, 195}}, "after the hidden one");

    SceneObject& row = AddPanel(canvas, "row", {0, 0}, {0, 400}, {300, 60}, {0, 0});
    Stack& line = row.Add<Stack>(Stack::Direction::Row, 4.f);
    line._padding.left = 6;
    line._alignment = {0, 0};
    // Across a row means its height: both items grow from 10 to the row's 60 and keep their
    // widths.
    line._stretchAcross = true;
    // The row's own width of 300 gives way to what its content needs, 90 with the left padding and
    // one gap.
    line._fitContent = true;
    SceneObject& a = AddPanel(row, "a", {0, 0}, {0, 0}, {30, 10});
    SceneObject& b = AddPanel(row, "b", {0, 0}, {0, 0}, {50, 10});
    Step();
    ExpectRect(RectOf(a).ScreenRect(), {{6, 400}, {36, 460}}, "a");
    ExpectRect(RectOf(b).ScreenRect(), {{40, 400}, {90, 460}}, "b");
    EXPECT_FLOAT_EQ(RectOf(row).ScreenRect().Size().x, 6 + 30 + 4 + 50);
}

TEST_F(Layout, ASafeAreaFitterKeepsOffTheNotch) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& safe = canvas.AddChild("safe");
    safe.Add<UiRect>();
    safe.Add<SafeAreaFitter>();
    SceneObject& top = AddPanel(safe, "top bar", {0.5f, 1}, {0, 0}, {540, 60}, {0.5f, 1});
    // The screen keeps its size and only its safe part shrinks, by 30 below and 60 above, so the
    // bar's top edge comes down from 960 to 900.
    Screen::Set({540, 960}, {{0, 30}, {540, 900}});
    Step();
    ExpectRect(RectOf(safe).ScreenRect(), {{0, 30}, {540, 900}});
    ExpectRect(RectOf(top).ScreenRect(), {{0, 840}, {540, 900}});
}

// The smaller of width / 540 and height / 960 decides how many pixels a unit has, so neither side
// gets fewer units than 540 or 960. For 768 x 1024 the two are about 1.42 and 1.07, and 768 /
// 1.0667 gives 720 units across.
TEST_F(Layout, AScreenWiderThanAPhoneKeepsTheInterfaceTall) {
    const struct {
        Vec2 screen;
        Vec2 units;
    } cases[] = {
        {{540, 960}, {540, 960}},
        {{360, 640}, {540, 960}},
        {{1080, 2400}, {540, 1200}},  // a tall phone: the width rules
        {{768, 1024}, {720, 960}},    // a tablet: the height rules, and the sides get more room
        {{960, 540}, {960 * 960 / 540.f, 960}},
    };
    SceneObject& canvas = MakeCanvas();
    for (const auto& test : cases) {
        Screen::Set(test.screen, {Vec2{0}, test.screen});
        Step();
        const Rect units = RectOf(canvas).LocalRect();
        EXPECT_NEAR(units.Size().x, test.units.x, 0.01f) << test.screen.x << "x" << test.screen.y;
        EXPECT_NEAR(units.Size().y, test.units.y, 0.01f) << test.screen.x << "x" << test.screen.y;
    }
}

TEST_F(Layout, ACanvasInsideAnotherIsLaidOutAndCollectedOnceAsItsOwn) {
    SceneObject& outer = MakeCanvas(0, "outer");
    SceneObject& small = AddPanel(outer, "small", {0.5f, 0.5f}, {0, 0}, {200, 200});
    SceneObject& inner = small.AddChild("inner");
    inner.Add<UiRect>().Stretch();
    inner.Add<Canvas>(5);
    SceneObject& card = AddPanel(inner, "card", {0, 0}, {10, 10}, {50, 50}, {0, 0});
    AddPanel(outer, "later", {0, 0}, {0, 0}, {20, 20}, {0, 0});
    Step();
    // Its own canvas covers the screen, whatever the element around it.
    ExpectRect(RectOf(inner).ScreenRect(), {{0, 0}, {540, 960}});
    ExpectRect(RectOf(card).ScreenRect(), {{10, 10}, {60, 60}});
    const std::vector<UiElements::Element> elements = UiElements::Collect();
    std::vector<std::string> order;
    for (const UiElements::Element& element : elements) order.push_back(element.rect->Object().Name());
    // Comparing the whole sequence also catches an element collected twice. "later" precedes
    // "inner" although it comes after it in the tree, because the nested canvas, with order 5,
    // follows everything of the outer one, with order 0.
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "small", "later", "inner", "card"}));
}

TEST_F(Layout, RunsOnlyWhenSomethingChanged) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = AddPanel(canvas, "panel", {0.5f, 0.5f}, {0, 0}, {100, 100});
    Step();
    // Only differences from this count matter, so the layouts made while the tree was built do not
    // disturb the test.
    const int settled = Ui::LayoutCount();
    RunFor(0.5f);
    EXPECT_EQ(Ui::LayoutCount(), settled);
    RectOf(panel).SetSize({120, 100});
    Step();
    EXPECT_EQ(Ui::LayoutCount(), settled + 1);
    ExpectRect(RectOf(panel).ScreenRect(), {{210, 430}, {330, 530}});
    panel.SetActive(false);
    Step();
    EXPECT_EQ(Ui::LayoutCount(), settled + 2);
    // A text that changes is set again by itself, without a layout of its canvas.
    SceneObject& label = canvas.AddChild("label");
    label.Add<UiRect>();
    Text& text = label.Add<Text>("1");
    Step();
    // Read afresh, since adding the label is a change to the canvas in its own right.
    const int withLabel = Ui::LayoutCount();
    text.SetText("2");
    RunFor(0.1f);
    EXPECT_EQ(Ui::LayoutCount(), withLabel);
}

TEST_F(Layout, OpacityMultipliesDownAndInteractableIsInherited) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& outer = AddPanel(canvas, "outer", {0.5f, 0.5f}, {0, 0}, {300, 300});
    outer.Add<Group>(0.5f);
    SceneObject& inner = AddPanel(outer, "inner", {0.5f, 0.5f}, {0, 0}, {200, 200});
    inner.Add<Group>(0.5f)._interactable = false;
    SceneObject& leaf = AddPanel(inner, "leaf", {0.5f, 0.5f}, {0, 0}, {100, 100});
    Step();
    const std::vector<UiElements::Element> elements = UiElements::Collect();
    auto viewOf = [&](SceneObject& object) {
        for (const auto& element : elements) {
            if (&element.rect->Object() == &object) return element.view;
        }
        // Fails the test without ending it; the default state returned next only lets the
        // remaining checks run.
        ADD_FAILURE() << object.Name() << " is not collected";
        return ViewState{};
    };
    EXPECT_FLOAT_EQ(viewOf(outer).alpha, 0.5f);
    // The leaf has no group of its own: 0.5 from "outer" times 0.5 from "inner" makes 0.25.
    EXPECT_FLOAT_EQ(viewOf(leaf).alpha, 0.25f);
    // Switching off "inner" works downwards only, so the group around it still takes input.
    EXPECT_TRUE(viewOf(outer).interactable);
    EXPECT_FALSE(viewOf(leaf).interactable);
}

}  // namespace
