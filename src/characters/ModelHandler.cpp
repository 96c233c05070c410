/*
 * Moves a model's parent by the root motion of the model's clips and ignores the turn. It also
 * registers empty handlers for two clip events on models that have no character to answer them.
 */
#include "characters/ModelHandler.h"

#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"

void AnimatorParent::Move(Vec3 delta) { Object().SetPosition(Object().Position() + delta); }

void ModelHandler::OnCreate() { _animator = Object().Find<Animator>(); }

void ModelHandler::TakeRootMotion(Vec3 worldDelta, Quat /*turn*/) {
    if (AnimatorParent* parent = _parent.Get()) parent->Move(worldDelta);
}

void AnimationActionPlug::OnCreate() {
    AnimationEvents::Listen(*this, "Step", [this](const AnimationEvent&) { Step(); });
    AnimationEvents::Listen(*this, "PlayAbilityParticle", [this](const AnimationEvent&) { PlayAbilityParticle(); });
}
