#pragma once

#include "platform/animation/AnimatorBehaviour.h"
#include "platform/scene/Component.h"

class NavAgent;

/// A hook on a turning state of an animation controller; it has no steps of its own.
class RotationActivator : public AnimatorBehaviour {
public:
    /// Kept for the scene's wiring; nothing reads it.
    Ref<NavAgent> navMeshAgent;

    void OnStateEnter(Animator& /*animator*/) override {}
    void OnStateExit(Animator& /*animator*/) override {}
};
