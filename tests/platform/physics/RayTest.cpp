/*
 * Casts rays at small sets of colliders and checks which are hit, in what order and at what
 * distance. Helpers place balls of radius 0.5 on a named layer and turn a list of hits into names,
 * so that a test can compare order and content at once. Most rays start 20 m up and point straight
 * down.
 */
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

class Rays : public EngineTest {
protected:
    Collider& Ball(const std::string& name, Vec3 at, const char* layer, bool trigger = true) {
        Collider& collider = Root().AddChild(name, at).Add<SphereCollider>(0.5f, Vec3{0}, trigger);
        collider.SetLayer(Layers::Index(layer));
        return collider;
    }
    // Keeps the order of the hits, which the comparisons depend on.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->Object().Name());
        return names;
    }

    const Ray _down{Vec3{0, 20, 0}, Vec3{0, -1, 0}};
};

// The balls are added out of height order, so the result cannot be right by creation order alone.
// The top of "high" is at y = 5.5, which is 20 - 5.5 = 14.5 m from the origin.
TEST_F(Rays, ReturnEveryHitOnTheGivenLayersNearestFirst) {
    Ball("low", Vec3{0, 1, 0}, "clickable");
    Ball("high", Vec3{0, 5, 0}, "Character", false);
    Ball("middle", Vec3{0, 3, 0}, "clickable");
    Ball("other_layer", Vec3{0, 4, 0}, "fight");
    Ball("beside", Vec3{2, 4, 0}, "clickable");
    const std::vector<RaycastHit> hits = Physics::RaycastAll(_down, 1000, Layers::Mask({"clickable", "Character"}));
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"high", "middle", "low"}));
    EXPECT_NEAR(hits[0].distance, 14.5f, 1e-4f);
    EXPECT_NEAR(hits[0].point.y, 5.5f, 1e-4f);
    EXPECT_EQ(Names(Physics::RaycastAll(_down, 1000, Layers::Mask({"fight"}))),
              (std::vector<std::string>{"other_layer"}));
}

// A length of 10 ends at y = 10. The top of "off" at 10.5 would be hit if it were enabled, while
// "far" begins 18.5 m away.
TEST_F(Rays, StopAtTheirLengthAndSkipDisabledColliders) {
    Ball("near", Vec3{0, 15, 0}, "clickable");
    Collider& off = Ball("off", Vec3{0, 10, 0}, "clickable");
    Ball("far", Vec3{0, 1, 0}, "clickable");
    off.SetEnabled(false);
    EXPECT_EQ(Names(Physics::RaycastAll(_down, 10)), (std::vector<std::string>{"near"}));
    // A direction four times as long must not stretch the reach to 40 m, which would take in
    // "far".
    const Ray longDirection{_down.origin, _down.direction * 4.f};
    EXPECT_EQ(Names(Physics::RaycastAll(longDirection, 10)), (std::vector<std::string>{"near"})) << "in metres";
    // A ray without a direction hits nothing and is no error.
    EXPECT_TRUE(Physics::RaycastAll(Ray{_down.origin, Vec3{0}}, 100).empty());
}

TEST_F(Rays, HitTurnedBoxesAndNameTheBodysObject) {
    SceneObject& pickup = Root().AddChild("pickup", Vec3{4, 0, 0});
    pickup.Add<Body>().SetKinematic(true);
    SceneObject& part = pickup.AddChild("part");
    part.SetLocalRotation(Yaw(45));
    part.Add<BoxCollider>(Vec3{1, 1, 4});  // turned 45 degrees, its long side reaches over x = 5
    // Unturned, the box would not reach from its centre at x = 4 to 5.2, so a hit proves that the
    // child's rotation counts.
    const Ray across{Vec3{5.2f, 0, -10}, kForward};
    const std::vector<RaycastHit> hits = Physics::RaycastAll(across, 100);
    ASSERT_EQ(hits.size(), 1u);
    // The hit names the object that carries the body, while its collider still leads to the child
    // that was struck.
    EXPECT_EQ(hits[0].object, &pickup);
    EXPECT_EQ(hits[0].collider->Object().Name(), "part");
    EXPECT_TRUE(Physics::RaycastAll(Ray{Vec3{5.2f, 0, -10}, -kForward}, 100).empty()) << "nothing behind the origin";
}

}  // namespace
