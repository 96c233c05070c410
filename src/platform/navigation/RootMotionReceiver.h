#pragma once

#include "platform/core/Math.h"

/// Takes the movement that a playing clip carries in its root, instead of the animator moving the object itself.
/// The animator looks for one on its own object (`Find<RootMotionReceiver>()`) and, when there is one, hands it each
/// frame's root motion during the animation step, before agents move. Without one the animator applies the motion to
/// the object's pose itself.
class RootMotionReceiver {
public:
    virtual ~RootMotionReceiver() = default;

    /// `worldDelta`: how far the root moved this frame, in world metres, already turned and scaled by the object's
    /// world pose. `turn`: how much it turned this frame, in the world. Called at most once a frame; a frame without a
    /// call had no root motion.
    virtual void TakeRootMotion(Vec3 worldDelta, Quat turn) = 0;
};
