/*
 * Clears animator flags and puts tools away when an animation state is left, and registers the
 * behaviours under their names. The collecting and build behaviours find their components on the
 * first entry and keep the pointers for later exits; the pick-up and put-down ones keep nothing
 * and only touch flags. The registration also takes in the arrival behaviours, so one call covers
 * both groups.
 */
#include "characters/AnimationBehaviours.h"

#include "characters/ArrivalBehaviours.h"
#include "characters/CharacterAnimator.h"
#include "economy/LumberAnimator.h"
#include "platform/animation/Animator.h"

namespace {

constexpr ParameterId kIsCollecting = Animator::Id("IsCollecting");
constexpr ParameterId kWithHandTool = Animator::Id("WithHandTool");
constexpr ParameterId kFromStorage = Animator::Id("FromStorage");
constexpr ParameterId kPutToStorage = Animator::Id("PutToStorage");

}  // namespace

void PickUpAnimationBehaviour::OnStateExit(Animator& animator) {
    animator.SetBool(kIsCollecting, false);
    animator.SetBool(kWithHandTool, false);
}

void PutToStorageAnimationBehaviour::OnStateExit(Animator& animator) { animator.SetBool(kPutToStorage, false); }

void CollectingAnimationBehaviour::OnStateEnter(Animator& animator) {
    // The flag marks the search as done even when it found nothing, so an object without these
    // components is not searched again at each entry.
    if (_lookedUp) return;
    _lookedUp = true;
    _characterAnimator = animator.Object().Find<CharacterAnimator>();
    _lumberAnimator = animator.Object().Find<LumberAnimator>();
}

void CollectingAnimationBehaviour::OnStateExit(Animator& animator) {
    // The character animator wins if the object has both, and the flags are cleared only on this
    // branch. With neither, leaving the state does nothing.
    if (_characterAnimator) {
        animator.SetBool(kFromStorage, false);
        animator.SetBool(kWithHandTool, false);
        _characterAnimator->DeactivateTool();
    } else if (_lumberAnimator) {
        _lumberAnimator->DeactivateAxe();
    }
}

void BuildAnimationState::OnStateEnter(Animator& animator) {
    if (_lookedUp) return;
    _lookedUp = true;
    _characterAnimator = animator.Object().Find<CharacterAnimator>();
}

void BuildAnimationState::OnStateExit(Animator& /*animator*/) {
    if (_characterAnimator) _characterAnimator->DeactivateTool();
}

void RegisterAnimationBehaviours() {
    // Each key is a string of its own: renaming a class does not change the name it is registered
    // under.
    AnimatorBehaviours::Register<BuildAnimationState>("BuildAnimationState");
    AnimatorBehaviours::Register<PickUpAnimationBehaviour>("PickUpAnimationBehaviour");
    AnimatorBehaviours::Register<PutToStorageAnimationBehaviour>("PutToStorageAnimationBehaviour");
    AnimatorBehaviours::Register<CollectingAnimationBehaviour>("CollectingAnimationBehaviour");
    AnimatorBehaviours::Register<LandingAnimationBehaviour>("LandingAnimationBehaviour");
    AnimatorBehaviours::Register<LookAround>("LookAround");
    AnimatorBehaviours::Register<WalkToActivate>("WalkToActivate");
    AnimatorBehaviours::Register<ActivateZone>("ActivateZone");
}
