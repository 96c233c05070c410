/*
 * Queues raw touches, pinches and keys, then steps Input frame by frame and compares what a frame
 * shows. Queued events are merged or held back at BeginFrame, so that no finger shows two phases
 * in one frame. Input is shared by the process and is reset around each touch test.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {

// A copy of the compared touch fields, with an equality that lets a whole frame be checked at
// once.
struct Seen {
    int finger;
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
    bool operator==(const Seen&) const = default;
};

// Begins the next frame, which takes in what was queued, and returns its touches in Input's order.
std::vector<Seen> Frame() {
    Input::BeginFrame();
    std::vector<Seen> seen;
    for (const Touch& touch : Input::Touches())
        seen.push_back({touch.finger, touch.phase, touch.position, touch.delta});
    return seen;
}

class Touches : public testing::Test {
protected:
    Touches() { Input::Reset(); }
    ~Touches() override { Input::Reset(); }
};

TEST_F(Touches, AQuickTapBeginsInOneFrameAndEndsInTheNext) {
    Input::QueueTouch(0, TouchPhase::Began, {10, 20});
    // The move and the end wait, because the finger began in this frame. In the next they merge
    // into one end with delta 12 - 10 = 2.
    Input::QueueTouch(0, TouchPhase::Moved, {12, 20});
    Input::QueueTouch(0, TouchPhase::Ended, {12, 20});
    EXPECT_EQ(Frame(), (std::vector<Seen>{{0, TouchPhase::Began, {10, 20}, {0, 0}}}));
    EXPECT_EQ(Frame(), (std::vector<Seen>{{0, TouchPhase::Ended, {12, 20}, {2, 0}}}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(Touches, MovesInAFrameAddUpAndAStillFingerIsStationary) {
    Input::QueueTouch(1, TouchPhase::Began, {0, 0});
    Frame();
    EXPECT_EQ(Frame(), (std::vector<Seen>{{1, TouchPhase::Stationary, {0, 0}, {0, 0}}}));
    Input::QueueTouch(1, TouchPhase::Moved, {3, 0});
    Input::QueueTouch(1, TouchPhase::Moved, {3, 4});
    EXPECT_EQ(Frame(), (std::vector<Seen>{{1, TouchPhase::Moved, {3, 4}, {3, 4}}}));
    // The phase follows the actual change of position, so a move to the same place counts as
    // still.
    Input::QueueTouch(1, TouchPhase::Moved, {3, 4});
    EXPECT_EQ(Frame()[0].phase, TouchPhase::Stationary);
}

TEST_F(Touches, ANewTouchOfAFingerThatEndsInThisFrameWaitsForTheNext) {
    Input::QueueTouch(0, TouchPhase::Began, {0, 0});
    Frame();
    Input::QueueTouch(0, TouchPhase::Ended, {0, 0});
    // Finger 0 already ends in this frame, so its new touch is held over, without delaying finger
    // 2 queued behind it. Finger 2 is then already in the list and comes before the restarted
    // finger 0.
    Input::QueueTouch(0, TouchPhase::Began, {50, 50});
    Input::QueueTouch(2, TouchPhase::Began, {9, 9});
    EXPECT_EQ(Frame(),
              (std::vector<Seen>{{0, TouchPhase::Ended, {0, 0}, {0, 0}}, {2, TouchPhase::Began, {9, 9}, {0, 0}}}));
    EXPECT_EQ(Frame(), (std::vector<Seen>{{2, TouchPhase::Stationary, {9, 9}, {0, 0}},
                                          {0, TouchPhase::Began, {50, 50}, {0, 0}}}));
}

TEST_F(Touches, CancellingEndsEveryTouchWithoutATap) {
    Input::QueueTouch(0, TouchPhase::Began, {5, 5});
    Frame();
    Input::QueueTouch(0, TouchPhase::Ended, {6, 6});
    Input::QueueTouch(1, TouchPhase::Began, {1, 1});
    // Queued events are thrown away: finger 0 is canceled at its last shown place, not at {6, 6},
    // and finger 1, never shown, does not appear.
    Input::CancelTouches();
    EXPECT_EQ(Frame(), (std::vector<Seen>{{0, TouchPhase::Canceled, {5, 5}, {0, 0}}}));
}

TEST_F(Touches, PinchAndKeysLastOneFrame) {
    Input::QueuePinch(2);
    Input::QueuePinch(1.5f);
    // Factors multiply, 2 * 1.5 = 3, and a negative one is ignored; otherwise the result would be
    // -3. A frame without a pinch gives the neutral 1.
    Input::QueuePinch(-1);
    Input::QueueKey("F1");
    Frame();
    EXPECT_FLOAT_EQ(Input::PinchFactor(), 3);
    EXPECT_TRUE(Input::KeyDown("F1"));
    EXPECT_FALSE(Input::KeyDown("F2"));
    Frame();
    EXPECT_FLOAT_EQ(Input::PinchFactor(), 1);
    EXPECT_FALSE(Input::KeyDown("F1"));
}

}  // namespace
