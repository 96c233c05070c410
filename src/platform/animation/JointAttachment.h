#pragma once

#include <string>

#include "platform/scene/Component.h"

class Animator;

/// Keeps its object on a joint of the animated model above it, such as a tool in a hand: after animation and
/// movement each frame, while it is shown, its world pose becomes the joint's. The model is the one the animator
/// was given, or else that of the model renderer on the animator's object.
class JointAttachment : public Component {
public:
    JointAttachment() = default;
    explicit JointAttachment(std::string joint) : _joint(std::move(joint)) {}

    // Set by the scene: the part of the model, and the animator (by default the nearest one above).
    std::string _joint;
    Ref<Animator> _animator;

private:
    void OnLateUpdate() override;
};
