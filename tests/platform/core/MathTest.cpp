/*
 * Checks the rounding, rotation and stepping helpers at the values where they could go astray:
 * ties, overflow, not-a-number, zero vectors and angles that wrap. Rotations are mostly judged by
 * what they do to an axis or by the angle between them, not by their components.
 */
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace {

// Takes the distance between the two points, so one tolerance covers all three components.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(Distance(actual, expected), 0, 1e-5f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Math, RoundToIntGoesHalfToEvenAndSaturates) {
    // Exact halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. Values beyond the int
    // range stop at its ends, and not-a-number gives 0.
    const struct {
        float value;
        int expected;
    } cases[] = {
        {0.5f, 0},       {1.5f, 2},        {2.5f, 2},          {-0.5f, 0},
        {-1.5f, -2},     {2.4999998f, 2},  {2.51f, 3},         {-2.51f, -3},
        {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {std::nanf(""), 0}, {std::numeric_limits<float>::infinity(), INT_MAX},
    };
    for (const auto& each : cases) EXPECT_EQ(RoundToInt(each.value), each.expected) << each.value;
}

TEST(Math, TruncateAndAddSaturate) {
    EXPECT_EQ(TruncateToInt(-2.9f), -2);
    EXPECT_EQ(TruncateToInt(1e20f), INT_MAX);
    EXPECT_EQ(TruncateToInt(std::nanf("")), 0);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -5), INT_MIN);
    EXPECT_EQ(SaturatingAdd(-4, 9), 5);
}

TEST(Math, EulerTurnsZThenXThenYInALeftHandedWorld) {
    ExpectNear(Euler({0, 90, 0}) * kForward, kRight);  // a positive y turns forward to the right
    ExpectNear(Euler({90, 0, 0}) * kForward, -kUp);    // a positive x tips it down
    ExpectNear(Euler({0, 0, 90}) * kRight, kUp);
    // z comes first: the right side is raised, then the whole is turned toward the right.
    ExpectNear(Euler({0, 90, 90}) * kRight, kUp);
    // x acts first and tips up to forward, then y turns forward to the right. In the other order y
    // would leave up unchanged and the result would be forward.
    ExpectNear(Euler({90, 90, 0}) * kUp, kRight);
}

TEST(Math, EulerAnglesReadBackWhatEulerMade) {
    for (const Vec3 degrees : {Vec3{10, 20, 30}, Vec3{350, 200, 5}, Vec3{0, 359, 0}, Vec3{89, 45, 0}}) {
        const Quat made = Euler(degrees);
        // Different angles can describe the same rotation, so the rotations are compared, not the
        // angles.
        EXPECT_NEAR(AngleBetween(Euler(EulerAngles(made)), made), 0, 0.05f) << degrees.x << " " << degrees.y;
    }
    // Angles are read back as positive turns: -30 becomes 330 and -90 becomes 270.
    ExpectNear(EulerAngles(Euler({-30, -90, 0})), {330, 270, 0});
}

TEST(Math, LookRotationFacesTheDirectionUpright) {
    const Vec3 direction = Normalized({1, -1, 1});
    const Quat look = LookRotation(direction);
    ExpectNear(look * kForward, direction);
    EXPECT_NEAR((look * kRight).y, 0, 1e-6f) << "no roll";
    // A zero vector has no direction to face, so the result is no rotation.
    EXPECT_EQ(LookRotation(Vec3{0}), kNoRotation);
    // Height plays no part in the yaw; the 5 is ignored.
    EXPECT_NEAR(YawOf({1, 5, 0}), 90, 1e-5f);
    EXPECT_NEAR(YawOf({0, 0, -1}), 180, 1e-5f);
}

TEST(Math, RotateTowardsStepsAndArrivesExactly) {
    const Quat to = Yaw(90);
    EXPECT_NEAR(AngleBetween(RotateTowards(kNoRotation, to, 30), Yaw(30)), 0, 1e-3f);
    // Only 10 degrees remain, less than the step of 30, so the target itself is returned and exact
    // equality holds.
    EXPECT_EQ(RotateTowards(Yaw(80), to, 30), to);
    // The two are 20 degrees apart by way of 180 and 340 by way of 0.
    EXPECT_NEAR(AngleBetween(Slerp(Yaw(-170), Yaw(170), 0.5f), Yaw(180)), 0, 1e-3f) << "the short way round";
}

TEST(Math, MovingTowardsNeverOvershoots) {
    EXPECT_EQ(MoveTowards(0.f, 1.f, 5.f), 1.f);
    EXPECT_EQ(MoveTowards(1.f, -1.f, 0.5f), 0.5f);
    EXPECT_EQ(MoveTowards(Vec3{0}, Vec3{3, 4, 0}, 10), (Vec3{3, 4, 0}));
    // The way is 5 long, so a step of 2.5 goes half of it.
    ExpectNear(MoveTowards(Vec3{0}, Vec3{3, 4, 0}, 2.5f), {1.5f, 2, 0});
    EXPECT_EQ(Normalized(Vec3{0}), Vec3{0});
}

}  // namespace
