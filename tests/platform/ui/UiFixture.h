/*
 * Gives the interface tests canvases, panels and simulated touches on top of the engine fixture.
 * MakeCanvas and AddPanel only add objects, so a test has to call Step before it reads their
 * rectangles, whereas Touch, Tap and Drag step the engine themselves.
 */
#pragma once

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

/// An engine with a screen of 540 x 960 pixels, so that a unit is a pixel, and helpers to build and touch elements.
class UiTest : public EngineTest {
protected:
    SceneObject& MakeCanvas(int order = 0, std::string name = "canvas") {
        SceneObject& canvas = Root().AddChild(std::move(name));
        canvas.Add<UiRect>();
        canvas.Add<Canvas>(order);
        return canvas;
    }
    /// A panel anchored at one point of its parent.
    static SceneObject& AddPanel(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                 Vec2 pivot = Vec2{0.5f}) {
        SceneObject& object = parent.AddChild(std::move(name));
        object.Add<UiRect>(anchor, position, size, pivot);
        object.Add<Panel>();
        return object;
    }
    static UiRect& RectOf(SceneObject& object) { return object.Get<UiRect>(); }

    // Steps once for each queued event, so the beginning and end of a tap fall into different
    // steps.
    void Touch(TouchPhase phase, Vec2 point, int finger = 0) {
        Input::QueueTouch(finger, phase, point);
        Step();
    }
    void Tap(Vec2 point) {
        Touch(TouchPhase::Began, point);
        Touch(TouchPhase::Ended, point);
    }
    void Drag(Vec2 from, Vec2 to, int steps = 6) {
        Touch(TouchPhase::Began, from);
        // The cast matters: k / steps in integers would stay 0 until the last step. With 6 steps
        // the finger moves a sixth of the way each time and is already at the end point when it
        // lifts.
        for (int k = 1; k <= steps; ++k) Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(k) / steps));
        Touch(TouchPhase::Ended, to);
    }
};

// Allows 0.01 per edge for float rounding. A mismatch does not stop the test, so one run reports
// every wrong edge.
inline void ExpectRect(const Rect& actual, const Rect& expected, const char* what = "") {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f) << what;
}
