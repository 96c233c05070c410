#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Where an effector of a body should go: the world pose of `target`, blended in by the two weights (0 to 1).
struct IKEffector {
    Ref<SceneObject> target;
    float positionWeight = 0;
    float rotationWeight = 0;

    bool IsActive() const { return target.Get() && (positionWeight > 0 || rotationWeight > 0); }
};

/// Inverse kinematics for the animated model on the same object: the left hand reaches a grip (a tool's handle) by
/// turning the upper arm and the forearm, applied after the clips each time a pose is computed.
class BodyIK : public Component {
public:
    // The left arm's parts in the model; the defaults match the worker.
    std::string _upperArm = "armL";
    std::string _forearm = "forearmL";
    std::string _hand = "handL";

    IKEffector& LeftHand() { return _leftHand; }
    const IKEffector& LeftHand() const { return _leftHand; }
    void SetLeftHand(SceneObject* target, float positionWeight, float rotationWeight) {
        _leftHand = {target, Clamp01(positionWeight), Clamp01(rotationWeight)};
    }
    void ClearLeftHand() { _leftHand = {}; }

private:
    IKEffector _leftHand;
};
