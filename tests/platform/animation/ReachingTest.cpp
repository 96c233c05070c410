/*
 * Checks that BodyIK puts the left hand of a small hand-made model on a target. The fixture gives
 * an Animator that model and a one-clip controller, adds BodyIK to the same object and keeps a
 * separate grip object as the target. Each test places the grip, sets the hand's position and
 * rotation weights, and reads the joints back in world space or through the pose a renderer would
 * get.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/BodyIK.h"
#include "platform/animation/JointAttachment.h"
#include "platform/animation/Skeleton.h"

namespace {

/// A body with a left arm of two bones of 0.3 m each, hanging from a shoulder 1.2 m up and 0.4 m to the left.
ModelData Arm() {
    ModelData model;
    model.name = "arm";
    const auto add = [&](std::string name, int parent, Vec3 position) {
        ModelPart part;
        part.name = std::move(name);
        part.parent = parent;
        part.position = position;
        model.parts.push_back(part);
    };
    // Positions are relative to the parent, and parents are indices into the parts, so the order
    // counts: body 0, armL 1, forearmL 2, handL 3.
    add("body", -1, {0, 1.2f, 0});
    add("armL", 0, {-0.4f, 0, 0});
    add("forearmL", 1, {0, -0.3f, 0});
    add("handL", 2, {0, -0.3f, 0});
    return model;
}

class Reaching : public AnimationTest {
protected:
    Reaching() {
        AddClip("still", "length: 1\nloop: true\ntracks: {forearmL: {rotation: [[0, [-20, 0, 0]]]}}\n");
        _animator = &AddAnimated(AddController("states: {A: {clip: still}}\n"));
        _animator->SetModel(_model);
        // The object is moved and turned so that mixing up its own space with the world's would
        // show in every distance.
        _animator->Object().SetPosition({2, 0, 1});
        _animator->Object().SetRotation(Yaw(30));
        _ik = &_animator->Object().Add<BodyIK>();
        _grip = &Root().AddChild("grip");
    }

    JointPose Hand() { return _animator->JointWorldPose("handL"); }
    Vec3 Shoulder() { return _animator->JointWorldPose("armL").position; }

    ModelData _model = Arm();
    Animator* _animator = nullptr;
    BodyIK* _ik = nullptr;
    SceneObject* _grip = nullptr;
};

TEST_F(Reaching, TheHandReachesATargetWithinTheArmsLength) {
    const Vec3 shoulder = Shoulder();
    // The offsets are between about 0.37 and 0.51 m long, all within the 0.6 m of the two bones.
    const Vec3 targets[] = {shoulder + Vec3{0.1f, -0.2f, 0.35f}, shoulder + Vec3{-0.3f, 0.2f, 0.1f},
                            shoulder + Vec3{0, -0.5f, 0.1f}, shoulder + Vec3{0.2f, 0.3f, -0.2f}};
    for (const Vec3 target : targets) {
        _grip->SetPosition(target);
        _ik->SetLeftHand(_grip, 1, 0);
        Step();
        EXPECT_LT(Distance(Hand().position, target), 1e-3f) << target.x << " " << target.y << " " << target.z;
        EXPECT_NEAR(Distance(_animator->JointWorldPose("forearmL").position, shoulder), 0.3f, 1e-4f)
            << "the bones keep their length";
    }
}

TEST_F(Reaching, AnUnreachableTargetGetsTheStretchedArmPointingAtIt) {
    const Vec3 shoulder = Shoulder();
    _grip->SetPosition(shoulder + Vec3{0, 0, 2});
    _ik->SetLeftHand(_grip, 1, 0);
    // Read without a Step, although Shoulder() has already asked for a pose: a new target has to
    // show at once and not an earlier result.
    const Vec3 hand = Hand().position;
    EXPECT_NEAR(Distance(hand, shoulder), 0.6f, 1e-3f);
    EXPECT_LT(Distance(Normalized(hand - shoulder), kForward), 1e-3f);
}

TEST_F(Reaching, WeightsBlendFromTheClipsPoseToTheGrip) {
    const Vec3 free = Hand().position;
    _grip->SetPosition(Shoulder() + Vec3{0.1f, -0.1f, 0.4f});
    _grip->SetRotation(Euler({10, 50, -30}));
    _ik->SetLeftHand(_grip, 0, 0);
    EXPECT_LT(Distance(Hand().position, free), 1e-5f) << "weight 0 leaves the pose alone";

    // Position and rotation are weighed apart: the hand goes part of the way while its turn is the
    // grip's entirely.
    _ik->SetLeftHand(_grip, 0.5f, 1);
    Step();
    const float halfway = Distance(Hand().position, _grip->Position());
    EXPECT_GT(halfway, 1e-2f);
    EXPECT_LT(halfway, Distance(free, _grip->Position()));
    EXPECT_LT(AngleBetween(Hand().rotation, _grip->Rotation()), 0.05f) << "rotation weight 1 takes the grip's turn";

    _ik->ClearLeftHand();
    Step();
    EXPECT_LT(Distance(Hand().position, free), 1e-5f);
}

TEST_F(Reaching, TheRendererGetsThePoseWithTheHandOnTheGrip) {
    _grip->SetPosition(Shoulder() + Vec3{0.2f, -0.3f, 0.2f});
    _ik->SetLeftHand(_grip, 1, 1);
    std::vector<PartPose> poses(_model.parts.size());
    // The clip has only a rotation track, so the poses begin with the model's own joint positions.
    for (std::size_t i = 0; i < poses.size(); ++i) poses[i].position = _model.parts[i].position;
    _animator->EvaluatePose(_model, poses);
    std::vector<JointPose> world(poses.size());
    const SceneObject& object = _animator->Object();
    ComputeWorldPoses(_model, poses, {object.Position(), object.Rotation(), object.Scale()}, world);
    // Part 3 is handL. The world poses are worked out here from the evaluated pose, independently
    // of JointWorldPose.
    EXPECT_LT(Distance(world[3].position, _grip->Position()), 1e-3f);
}

TEST_F(Reaching, AnAttachedToolFollowsItsJointAndTheHandReachesItsGrip) {
    SceneObject& tool = _animator->Object().AddChild("tool");
    tool.Add<JointAttachment>("body");
    SceneObject& grip = tool.AddChild("grip", {-0.3f, -0.3f, 0.3f});
    _ik->SetLeftHand(&grip, 1, 1);
    // The grip hangs on the tool, and the tool follows a joint of the same body, so the target
    // itself moves as the frames run. It lies about 0.44 m from the shoulder, within reach.
    RunFor(0.1f);
    const JointPose body = _animator->JointWorldPose("body");
    EXPECT_LT(Distance(tool.Position(), body.position), 1e-4f);
    EXPECT_LT(AngleBetween(tool.Rotation(), body.rotation), 0.01f);
    EXPECT_LT(Distance(Hand().position, grip.Position()), 1e-3f);
    EXPECT_LT(AngleBetween(Hand().rotation, grip.Rotation()), 0.05f);
}

}  // namespace
