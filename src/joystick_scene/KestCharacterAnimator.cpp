/*
 * Turns the hero's actions into animator parameters and keeps the tool in its hand in step with
 * them. Gathering and fighting share one tool controller, so ending a fight puts away whatever
 * tool is current.
 */
#include "joystick_scene/KestCharacterAnimator.h"

#include "joystick_scene/HandToolController.h"
#include "platform/animation/Animator.h"

namespace {
constexpr ParameterId kInputMagnitude = Animator::Id("InputMagnitude");
constexpr ParameterId kMoveSpeed = Animator::Id("MoveSpeed");
constexpr ParameterId kResourceTypeId = Animator::Id("ResourceTypeID");
constexpr ParameterId kIsCollecting = Animator::Id("IsCollecting");
constexpr ParameterId kIsFighting = Animator::Id("IsFighting");
constexpr ParameterId kFall = Animator::Id("Fall");
}  // namespace

void KestCharacterAnimator::Init(SceneObject& particleHandler) { _handToolController->Init(particleHandler); }

void KestCharacterAnimator::StartCollecting(ResourceType type) {
    // The enum's number itself goes to the animator, so renumbering ResourceType changes what the
    // animator is told. It is set before the flag, to be in place when collecting begins.
    _animator->SetInt(kResourceTypeId, static_cast<int>(type));
    _animator->SetBool(kIsCollecting, true);
    _handToolController->SetCurrentTool(type);
}

void KestCharacterAnimator::StopCollecting(bool deactivateTool) {
    _animator->SetBool(kIsCollecting, false);
    // With false the collecting flag drops but the tool stays out.
    if (deactivateTool) _handToolController->DeactivateCurrentTool();
}

void KestCharacterAnimator::PlayFightAnimation(bool state) {
    _animator->SetBool(kIsFighting, state);
    if (state) {
        _handToolController->SetCurrentWeapon();
    } else {
        _handToolController->DeactivateCurrentTool();
    }
}

void KestCharacterAnimator::PlayFallAnimation() { _animator->SetTrigger(kFall); }

void KestCharacterAnimator::SetInputMagnitude(float value) { _animator->SetFloat(kInputMagnitude, value); }

void KestCharacterAnimator::SetMoveSpeed(float value) { _animator->SetFloat(kMoveSpeed, value); }
