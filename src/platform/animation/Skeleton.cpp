/*
 * Builds world poses from local ones down the parent links, and bends a two-bone chain toward a
 * target. SolveTwoBone takes its joint positions from ComputeWorldPoses, solves elbow and shoulder
 * in world space and writes the result back as local rotations. Positions and scales stay
 * untouched, and the end joint comes last because its rotation depends on the two above it.
 */
#include "platform/animation/Skeleton.h"

#include <vector>

JointPose Compose(const JointPose& parent, const PartPose& local) {
    return {parent.position + parent.rotation * (parent.scale * local.position), parent.rotation * local.rotation,
            parent.scale * local.scale};
}

void ComputeWorldPoses(const ModelData& model, std::span<const PartPose> local, const JointPose& root,
                       std::span<JointPose> world) {
    // One pass is enough only if each parent stands before its children in `parts`, since
    // world[parent] must already be filled. Both spans need an entry for every part.
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const int parent = model.parts[i].parent;
        world[i] = Compose(parent < 0 ? root : world[parent], local[i]);
    }
}

Quat RotationBetween(Vec3 from, Vec3 to, Vec3 fallbackAxis) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    if (cosine >= 1 - 1e-6f) return kNoRotation;
    // Opposite directions have a cross product near zero, which gives no axis. Any axis square to
    // `from` will do, so others are tried when `from` lies along the fallback.
    if (cosine <= -1 + 1e-6f) {
        Vec3 axis = Cross(from, fallbackAxis);
        if (Length(axis) < 1e-4f) axis = Cross(from, kUp);
        if (Length(axis) < 1e-4f) axis = Cross(from, kForward);
        return glm::angleAxis(kPi, Normalized(axis));
    }
    return glm::angleAxis(std::acos(std::clamp(cosine, -1.f, 1.f)), Normalized(Cross(from, to)));
}

void SolveTwoBone(const ModelData& model, std::span<PartPose> local, const JointPose& root, const TwoBoneChain& chain,
                  Vec3 target, Quat targetRotation, float positionWeight, float rotationWeight, Vec3 bendAxis) {
    std::vector<JointPose> world(model.parts.size());
    ComputeWorldPoses(model, local, root, world);
    const int upperParent = model.parts[chain.upper].parent;
    const Quat parentRotation = upperParent < 0 ? root.rotation : world[upperParent].rotation;
    const Vec3 shoulder = world[chain.upper].position;
    const Vec3 elbow = world[chain.lower].position;
    const Vec3 hand = world[chain.end].position;
    const float upperLength = Distance(shoulder, elbow);
    const float lowerLength = Distance(elbow, hand);
    Quat upperWorld = world[chain.upper].rotation;
    Quat lowerWorld = world[chain.lower].rotation;

    if (positionWeight > 0 && upperLength > 1e-5f && lowerLength > 1e-5f) {
        // Bend the elbow until the shoulder-hand distance is the shoulder-target one (law of cosines).
        const float reach = std::clamp(Distance(shoulder, target), std::abs(upperLength - lowerLength) + 1e-4f,
                                       upperLength + lowerLength - 1e-4f);
        const Vec3 upperDirection = (elbow - shoulder) / upperLength;
        const Vec3 lowerDirection = (hand - elbow) / lowerLength;
        Vec3 axis = Cross(upperDirection, lowerDirection);
        // A nearly straight arm defines no plane of its own, so `bendAxis` decides which way the
        // elbow goes.
        axis = Length(axis) > 1e-3f ? Normalized(axis) : Normalized(bendAxis);
        const float current = std::acos(std::clamp(Dot(-upperDirection, lowerDirection), -1.f, 1.f));
        // The angle inside the elbow, where a straight arm has 180 degrees. Bones of 3 and 4 with
        // a reach of 5 give (9 + 16 - 25) / 24 = 0, so 90 degrees, and a straight arm bends by the
        // other 90.
        const float wanted = std::acos(std::clamp(
            (upperLength * upperLength + lowerLength * lowerLength - reach * reach) / (2 * upperLength * lowerLength),
            -1.f, 1.f));
        const Quat bend = glm::angleAxis(current - wanted, axis);
        const Vec3 bentHand = elbow + bend * (hand - elbow);
        // Swing the whole arm about the shoulder onto the target.
        const Quat swing = target == shoulder ? kNoRotation : RotationBetween(bentHand - shoulder, target - shoulder);
        const Quat solvedUpper = swing * upperWorld;
        // The bend acts first, about the elbow, then the swing carries the bent forearm along with
        // the upper arm.
        const Quat solvedLower = swing * bend * lowerWorld;
        const Quat upperLocal = Inverse(parentRotation) * solvedUpper;
        const Quat lowerLocal = Inverse(solvedUpper) * solvedLower;
        // Each joint is blended in its own local space, so at a partial weight the hand need not
        // lie on the straight line to the target.
        local[chain.upper].rotation = Slerp(local[chain.upper].rotation, upperLocal, positionWeight);
        local[chain.lower].rotation = Slerp(local[chain.lower].rotation, lowerLocal, positionWeight);
        // The hand hangs on the blended arm, not the fully solved one, so its parent rotation is
        // worked out again.
        upperWorld = parentRotation * local[chain.upper].rotation;
        lowerWorld = upperWorld * local[chain.lower].rotation;
    }
    if (rotationWeight > 0) {
        const Quat handWorld = lowerWorld * local[chain.end].rotation;
        local[chain.end].rotation = Inverse(lowerWorld) * Slerp(handWorld, targetRotation, rotationWeight);
    }
}
