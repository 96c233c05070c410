/*
 * Drops, throws and lifts bodies and checks their height frame by frame. A sphere of radius 0.25
 * lies on the ground when its centre is at y = 0.25, the height that the falling tests end on. The
 * throw is repeated at three frame lengths, because neither the rest nor the bounce may depend on
 * the frame rate.
 */
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

class Bodies : public EngineTest {};

TEST_F(Bodies, AThrownPickupFallsBouncesLowAndComesToRestOnTheGround) {
    for (float frame : {1.f / 15, 1.f / 60, 1.f / 240}) {
        SceneObject& gem = Root().AddChild("gem", Vec3{0, 1, 0});
        gem.Add<SphereCollider>(0.25f);
        Body& body = gem.Add<Body>();
        body.AddImpulse(Vec3{2, 4, 0});
        float lowest = 1;
        float highestAfterLanding = 0;
        bool landed = false;
        for (float time = 0; time < 4; time += frame) {
            Step(frame);
            lowest = std::min(lowest, gem.Position().y);
            // Uses the flag from the frames before, so the peak is measured from the frame after
            // the landing was noticed.
            if (landed) highestAfterLanding = std::max(highestAfterLanding, gem.Position().y);
            // Moving up close to the ground means it has bounced. The upward throw does not count,
            // since it starts at y = 1, well above 0.3.
            landed = landed || (body.Velocity().y > 0 && gem.Position().y < 0.3f);
        }
        EXPECT_TRUE(body.IsResting()) << frame;
        EXPECT_NEAR(gem.Position().y, 0.25f, 1e-3f) << "it rests on the ground, " << frame;
        EXPECT_GE(lowest, 0.25f - 1e-3f) << "it never sinks into the ground, " << frame;
        EXPECT_LT(highestAfterLanding, 0.6f) << "the bounce is small, " << frame;
        EXPECT_GT(gem.Position().x, 0.5f) << "the impulse threw it sideways, " << frame;
        const Vec3 rested = gem.Position();
        RunFor(1, frame);
        // Compared exactly: a body at rest may not creep.
        EXPECT_EQ(gem.Position(), rested) << frame;
        gem.Destroy();
        Step();
    }
}

TEST_F(Bodies, ARestingBodyLiftedBySomethingElseFallsAgain) {
    SceneObject& gem = Root().AddChild("gem", Vec3{0, 0.25f, 0});
    gem.Add<SphereCollider>(0.25f);
    Body& body = gem.Add<Body>();
    RunFor(0.5f);
    ASSERT_TRUE(body.IsResting());
    // Moves the object without telling the body, which has to notice the change and give up its
    // rest.
    gem.SetPosition(Vec3{0, 3, 0});
    RunFor(2);
    EXPECT_NEAR(gem.Position().y, 0.25f, 1e-3f);
}

// Neither object has a collider, so nothing could hold them up: an unchanged height shows that
// they do not fall.
TEST_F(Bodies, KinematicOrWithoutGravityItHoldsItsHeight) {
    SceneObject& kinematic = Root().AddChild("kinematic", Vec3{0, 3, 0});
    kinematic.Add<Body>().SetKinematic(true);
    SceneObject& floating = Root().AddChild("floating", Vec3{0, 3, 0});
    floating.Add<Body>().SetGravity(false);
    RunFor(1);
    EXPECT_EQ(kinematic.Position().y, 3);
    EXPECT_EQ(floating.Position().y, 3);
}

}  // namespace
