/*
 * Tests the bare geometry of spheres and turned boxes, without a scene: whether two shapes share
 * volume and how far along a ray a shape begins. Boxes are given by half their size, so the one
 * shared by the overlap cases is 4 m long, 2 m high and 1 m deep.
 */
#include "platform/physics/Shapes.h"
#include "support/EngineTest.h"

namespace {

TEST(Shapes, OverlapOfSpheresAndTurnedBoxes) {
    const WorldShape box = WorldShape::Box(Vec3{0}, Vec3{2, 1, 0.5f}, Yaw(30));
    struct Case {
        WorldShape other;
        bool overlaps;
        const char* what;
    };
    // The pairs lie close to either side of the limit. On top, a sphere of 0.5 at y = 1.4 reaches
    // down to 0.9, below the box's top at 1; at 1.6 it stops at 1.1. At 2.3 m along the turned
    // axis a sphere of 0.4 reaches back to 1.9, inside the end at 2.
    const Case cases[] = {
        {WorldShape::Sphere(Vec3{1.5f, 0, 0}, 1), true, "spheres that share volume"},
        {WorldShape::Sphere(Vec3{0, 0, 0}, 0.1f), true, "a sphere inside the box"},
        {WorldShape::Sphere(Vec3{0, 1.4f, 0}, 0.5f), true, "a sphere on top"},
        {WorldShape::Sphere(Vec3{0, 1.6f, 0}, 0.5f), false, "a sphere above"},
        {WorldShape::Sphere(Yaw(30) * Vec3{2.3f, 0, 0}, 0.4f), true, "beyond the end, along its turned axis"},
        {WorldShape::Sphere(Vec3{2.3f, 0, 0}, 0.4f), false, "beyond the end, along the world's x"},
        {WorldShape::Box(Vec3{0, 0, 2}, Vec3{0.5f}, kNoRotation), false, "a box beside it"},
        {WorldShape::Box(Yaw(30) * Vec3{2.4f, 0, 0}, Vec3{0.5f}, Yaw(75)), true, "a turned box at its end"},
        {WorldShape::Box(Vec3{2.9f, 0, 2.9f}, Vec3{1}, Yaw(45)), false, "corners that only come near"},
    };
    for (const Case& test : cases) EXPECT_EQ(Overlap(box, test.other), test.overlaps) << test.what;
    EXPECT_TRUE(Overlap(WorldShape::Sphere(Vec3{0}, 1), WorldShape::Sphere(Vec3{1.5f, 0, 0}, 1)));
    // The distance equals the sum of the radii, and that is not yet an overlap.
    EXPECT_FALSE(Overlap(WorldShape::Sphere(Vec3{0}, 1), WorldShape::Sphere(Vec3{2, 0, 0}, 1))) << "touching only";
}

TEST(Shapes, RayDistances) {
    const Ray ray{Vec3{0, 0, -10}, kForward};
    EXPECT_NEAR(*RayDistance(WorldShape::Sphere(Vec3{0}, 1), ray), 9, 1e-5f);
    // From inside, the distance is 0 and not the way out to the surface.
    EXPECT_EQ(*RayDistance(WorldShape::Sphere(ray.origin, 1), ray), 0) << "starting inside";
    EXPECT_FALSE(RayDistance(WorldShape::Sphere(Vec3{0, 0, -20}, 1), ray)) << "behind";
    EXPECT_FALSE(RayDistance(WorldShape::Sphere(Vec3{1.5f, 0, 0}, 1), ray)) << "beside";
    // A box a metre deep, turned a quarter: its long side now lies across the ray.
    EXPECT_NEAR(*RayDistance(WorldShape::Box(Vec3{0}, Vec3{3, 1, 0.5f}, Yaw(90)), ray), 7, 1e-5f);
    // Turned, this box spans x from 1.5 to 2.5 and misses the ray at x = 0; unturned it would span
    // -1 to 5 and be hit.
    EXPECT_FALSE(RayDistance(WorldShape::Box(Vec3{2, 0, 0}, Vec3{3, 1, 0.5f}, Yaw(90)), ray));
}

}  // namespace
