/*
 * Tests the stick in two layers. The first feeds raw directions to the static Shape and needs no
 * engine. The second puts a stick on a canvas, queues touches at the screen centre, and counts the
 * presses and releases it reports; it ignores touches until SetActive(true) is called.
 */
#include <gtest/gtest.h>

#include "joystick_scene/Joystick.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

// One call of Shape: the raw direction and settings that go in, and the direction that must come
// out.
struct ShapeCase {
    const char* name;
    Vec2 raw;
    float deadZone;
    AxisOptions axes;
    bool snapX;
    bool snapY;
    Vec2 expected;
};

TEST(JoystickShape, TheDeadZoneTheAxisLimitAndTheSnapShapeTheDirection) {
    // The axis limit comes before the dead zone: held to x, (0.05, 0.9) becomes (0.05, 0), which
    // is below 0.1 and gives zero. A length equal to the dead zone passes. Snapping can lengthen
    // the vector, so it is brought back to length 1: with x snapped, (0.5, 0.3) becomes (1, 0.3),
    // and dividing by 1.044 gives (0.958, 0.287).
    const ShapeCase cases[] = {
        {"inside the dead zone", {0.05f, 0.05f}, 0.1f, AxisOptions::Both, false, false, {0, 0}},
        {"just outside it", {0.1f, 0}, 0.1f, AxisOptions::Both, false, false, {0.1f, 0}},
        {"a free stick", {0.3f, -0.4f}, 0.1f, AxisOptions::Both, false, false, {0.3f, -0.4f}},
        {"held to x", {0.3f, -0.4f}, 0.1f, AxisOptions::Horizontal, false, false, {0.3f, 0}},
        {"held to y", {0.3f, -0.4f}, 0.1f, AxisOptions::Vertical, false, false, {0, -0.4f}},
        {"held to x, the rest inside the dead zone",
         {0.05f, 0.9f},
         0.1f,
         AxisOptions::Horizontal,
         false,
         false,
         {0, 0}},
        {"snapped near the x axis", {0.8f, 0.2f}, 0.1f, AxisOptions::Both, true, true, {1, 0}},
        {"snapped on a diagonal", {0.5f, 0.5f}, 0.1f, AxisOptions::Both, true, true, {0.70710677f, 0.70710677f}},
        {"one snapped axis", {0.5f, 0.3f}, 0.1f, AxisOptions::Both, true, false, {0.9578263f, 0.2873479f}},
        {"snapped and held to y", {0.2f, -0.3f}, 0.1f, AxisOptions::Vertical, false, true, {0, -1}},
    };
    for (const ShapeCase& c : cases) {
        const Vec2 shaped = Joystick::Shape(c.raw, c.deadZone, c.axes, c.snapX, c.snapY);
        EXPECT_NEAR(shaped.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(shaped.y, c.expected.y, 1e-5f) << c.name;
        EXPECT_LE(Length(shaped), 1.00001f) << c.name;
    }
}

// Counts presses and releases instead of keeping flags, so a release told twice shows.
class Stick : public EngineTest {
protected:
    Stick() {
        SceneObject& canvas = Root().AddChild("canvas");
        canvas.Add<UiRect>().Stretch();
        canvas.Add<Canvas>();
        SceneObject& area = canvas.AddChild("stick");
        // The area is centred and 400 wide and high, so touches at the centre land on it. The
        // stick's radius is 50.
        area.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{400, 400});
        joystick = &area.Add<Joystick>(50.f);
        joystick->OnDown.Bind(*joystick, [this] { ++downs; });
        joystick->OnUp.Bind(*joystick, [this] { ++ups; });
        Step();
    }
    /// A finger down at the centre of the screen, then moved by `offset` pixels.
    void Hold(Vec2 offset) {
        const Vec2 centre{270, 540};
        Input::QueueTouch(0, TouchPhase::Began, centre);
        Step();
        Input::QueueTouch(0, TouchPhase::Moved, centre + offset);
        Step();
    }
    void LetGo() {
        Input::QueueTouch(0, TouchPhase::Ended, Vec2{270, 540});
        Step();
    }

    Joystick* joystick = nullptr;
    int downs = 0;
    int ups = 0;
};

TEST_F(Stick, BeforeItIsActiveATouchDoesNothing) {
    Hold({40, 0});
    LetGo();
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(joystick->Direction(), Vec2{0});
}

TEST_F(Stick, AnActiveStickTellsItsTouchesAndItsDirection) {
    joystick->SetActive(true);
    Hold({40, -30});
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(joystick->IsPressed());
    // 40 / 50 is 0.8 and -30 / 50 is -0.6.
    EXPECT_NEAR(joystick->Direction().x, 0.8f, 1e-5f);
    EXPECT_NEAR(joystick->Direction().y, -0.6f, 1e-5f);
    // 200 pixels out is four times the radius, yet the length stays 1.
    Input::QueueTouch(0, TouchPhase::Moved, Vec2{270 + 200, 540});
    Step();
    EXPECT_NEAR(Length(joystick->Direction()), 1, 1e-5f) << "cut to the radius";
    LetGo();
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(joystick->IsPressed());
    EXPECT_EQ(joystick->Direction(), Vec2{0});
}

TEST_F(Stick, DeactivatingItUnderAFingerLetsGoOnce) {
    joystick->SetActive(true);
    Hold({0, 45});
    joystick->SetActive(false);
    // No frame has run since the call: the release is told from within SetActive itself.
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(joystick->Direction(), Vec2{0});
    EXPECT_FALSE(joystick->IsPressed());
    LetGo();
    EXPECT_EQ(ups, 1) << "the finger lifted after it is no second release";
}

}  // namespace
