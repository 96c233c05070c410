/*
 * Checks the easing curves as plain functions from progress to value: first their ends, then one
 * known point in the middle, then that the smooth ones only rise. The first test walks kAll, so a
 * new curve has to be added there to have its ends checked.
 */
#include <gtest/gtest.h>

#include "platform/timing/Ease.h"

namespace {

constexpr Ease kAll[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad, Ease::InOutQuad,
                         Ease::InCubic, Ease::OutCubic, Ease::InQuart, Ease::InOutSine,
                         Ease::OutExpo, Ease::InBack,   Ease::OutBack, Ease::OutBounce};

TEST(Ease, EveryCurveIsPinnedToExactlyZeroAndOneAtItsEnds) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Eased(ease, 0), 0.f);
        EXPECT_EQ(Eased(ease, 1), 1.f);
        // Progress outside 0 to 1 is held at the nearer end, so a frame that overshoots cannot
        // push a value past its target.
        EXPECT_EQ(Eased(ease, -0.5f), 0.f);
        EXPECT_EQ(Eased(ease, 1.5f), 1.f);
        // Close to the end the curve is close to it too: no jump onto the pinned value.
        EXPECT_NEAR(Eased(ease, 0.999f), 1.f, 0.02f);
        EXPECT_NEAR(Eased(ease, 0.001f), 0.f, 0.02f);
    }
}

TEST(Ease, CurvesHaveTheirStandardShapeAtTheMiddle) {
    struct Case {
        Ease ease;
        float middle;
    };
    // OutExpo, for one, gives 1 - 2^-5 = 0.96875, and OutBack is already past its target at the
    // middle.
    const Case cases[] = {
        {Ease::Linear, 0.5f},        {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},     {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
        {Ease::InQuart, 0.0625f},    {Ease::InOutSine, 0.5f},     {Ease::OutExpo, 0.96875f},
        {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f}, {Ease::OutBounce, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Eased(c.ease, 0.5f), c.middle, 1e-5f);
    }
}

TEST(Ease, TheSmoothCurvesNeverTurnBack) {
    // InBack, OutBack and OutBounce are left out, as they turn back by design.
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                      Ease::InQuart, Ease::InOutSine, Ease::OutExpo}) {
        float last = 0;
        for (int i = 1; i <= 100; ++i) {
            const float value = Eased(ease, static_cast<float>(i) / 100);
            EXPECT_GE(value, last) << static_cast<int>(ease) << " at " << i;
            last = value;
        }
    }
}

}  // namespace
