/*
 * Turns each request for an animation into an animator parameter, once ResetTriggers has withdrawn
 * the idle, run and walk triggers and lowered the fight flag.
 */
#include "joystick_scene/KestEnemyAnimator.h"

#include "platform/animation/Animator.h"

namespace {
constexpr ParameterId kIdle = Animator::Id("Idle");
constexpr ParameterId kRun = Animator::Id("Run");
constexpr ParameterId kWalk = Animator::Id("Walk");
constexpr ParameterId kFight = Animator::Id("Fight");
constexpr ParameterId kDead = Animator::Id("Dead");
}  // namespace

// The dead trigger is not among those withdrawn, so a later reset does not take back a death.
// Without an animator this returns quietly.
void KestEnemyAnimator::ResetTriggers() {
    Animator* animator = _animator;
    if (!animator) return;
    animator->ResetTrigger(kIdle);
    animator->ResetTrigger(kRun);
    animator->ResetTrigger(kWalk);
    animator->SetBool(kFight, false);
}

void KestEnemyAnimator::PlayMoveAnimation(bool isRunning) {
    ResetTriggers();
    _animator->SetTrigger(isRunning ? kRun : kWalk);
}

void KestEnemyAnimator::PlayIdleAnimation() {
    ResetTriggers();
    _animator->SetTrigger(kIdle);
}

void KestEnemyAnimator::PlayFightAnimation(bool state) {
    ResetTriggers();
    _animator->SetBool(kFight, state);
}

void KestEnemyAnimator::PlayDeadAnimation() {
    ResetTriggers();
    _animator->SetTrigger(kDead);
}
