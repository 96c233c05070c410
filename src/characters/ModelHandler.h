#pragma once

#include "platform/core/Math.h"
#include "platform/navigation/RootMotionReceiver.h"
#include "platform/scene/Component.h"

class Animator;

/// On the parent of an animated model: takes the model's root motion as a change of its own world position.
class AnimatorParent : public Component {
public:
    void Move(Vec3 delta);
};

/// On an animated model whose clips carry root motion: hands the motion of each frame to the parent object, so that the
/// model walks its parent along. Only the position is passed on, never the turn.
class ModelHandler : public Component, public RootMotionReceiver {
public:
    // Set by the scene.
    Ref<AnimatorParent> _parent;

    void TakeRootMotion(Vec3 worldDelta, Quat turn) override;

private:
    void OnCreate() override;

    Ref<Animator> _animator;
};

/// On a model without a character that plays the characters' clips: takes their footstep and ability events and does
/// nothing with them.
class AnimationActionPlug : public Component {
public:
    void Step() {}
    void PlayAbilityParticle() {}

private:
    void OnCreate() override;
};
