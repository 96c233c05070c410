#pragma once

#include <span>

#include "platform/render/ModelData.h"

/// A pose in the world: where a model's root or one of its joints stands.
struct JointPose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
};

/// The world pose of a part from its parent's world pose and its own local pose.
JointPose Compose(const JointPose& parent, const PartPose& local);

/// The world poses of all parts of `model` posed by `local`, for a model drawn at `root`.
void ComputeWorldPoses(const ModelData& model, std::span<const PartPose> local, const JointPose& root,
                       std::span<JointPose> world);

/// The rotation that turns direction `from` onto direction `to`, the shortest way; `fallbackAxis` serves when they
/// are opposite.
Quat RotationBetween(Vec3 from, Vec3 to, Vec3 fallbackAxis = kRight);

/// A chain of two bones: `upper` carries `lower`, which carries `end` (each the parent of the next).
struct TwoBoneChain {
    int upper = -1;
    int lower = -1;
    int end = -1;
};

/// Turns the chain's two joints so that the end joint reaches `target` (as near as the bones allow), bending in the
/// plane of the current pose or, when the chain is straight, about `bendAxis` (world); then turns the end joint toward
/// `targetRotation`. The weights blend from the given pose (0) to the solved one (1).
void SolveTwoBone(const ModelData& model, std::span<PartPose> local, const JointPose& root, const TwoBoneChain& chain,
                  Vec3 target, Quat targetRotation, float positionWeight, float rotationWeight, Vec3 bendAxis);
