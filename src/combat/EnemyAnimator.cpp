#include "combat/EnemyAnimator.h"

#include "combat/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"

namespace {

// Hashed once for every enemy.
const ParameterId kIdle = Animator::Id("Idle");
const ParameterId kRun = Animator::Id("Run");
const ParameterId kWalk = Animator::Id("Walk");
const ParameterId kFight = Animator::Id("Fight");
const ParameterId kDead = Animator::Id("Dead");
const ParameterId kCollect = Animator::Id("CollectFromStorage");
const ParameterId kVariant = Animator::Id("Animator ID");

constexpr float kThawSeconds = 1;

}  // namespace

void EnemyAnimator::Init() {
    _enemy = Object().Find<Enemy>();
    if (!_animator) _animator = Object().FindInChildren<::Animator>(true);
    ::Animator* animator = _animator;
    if (animator && Object().IsActive()) animator->SetFloat(kVariant, static_cast<float>(Random::IntExclusive(1, 4)));
    if (!_agent) _agent = Object().Find<NavAgent>();
    // Saved once, so that a second set-up while frozen does not save the frozen rate.
    if (NavAgent* agent = _agent; agent && !_rotationSaved) {
        _rotationSpeed = agent->_turningRate;
        _rotationSaved = true;
    }
}

void EnemyAnimator::ResetTriggers() {
    ::Animator* animator = _animator;
    if (!animator) return;
    animator->ResetTrigger(kIdle);
    animator->ResetTrigger(kRun);
    animator->ResetTrigger(kWalk);
    animator->SetBool(kFight, false);
}

void EnemyAnimator::PlayIdleAnimation() {
    ResetTriggers();
    if (::Animator* animator = _animator) animator->SetTrigger(kIdle);
}

void EnemyAnimator::PlayMoveAnimation(bool isRunning) {
    ResetTriggers();
    if (::Animator* animator = _animator) animator->SetTrigger(isRunning ? kRun : kWalk);
}

void EnemyAnimator::PlayFightAnimation() {
    ResetTriggers();
    if (::Animator* animator = _animator) animator->SetBool(kFight, true);
}

void EnemyAnimator::StopFight() {
    if (::Animator* animator = _animator) animator->SetBool(kFight, false);
}

void EnemyAnimator::PlayDeadAnimation() {
    ResetTriggers();
    if (::Animator* animator = _animator) animator->SetTrigger(kDead);
}

void EnemyAnimator::PlayCollectFromStorageAnimation() {
    ::Animator* animator = _animator;
    if (!animator) return;
    animator->ResetTrigger(kIdle);
    animator->SetBool(kCollect, true);
}

void EnemyAnimator::StopCollectingFromStorage() {
    if (::Animator* animator = _animator) animator->SetBool(kCollect, false);
}

void EnemyAnimator::Freeze() {
    _speedTween.Kill();
    if (::Animator* animator = _animator) animator->SetSpeed(0);
    if (NavAgent* agent = _agent) agent->_turningRate = 0;
}

void EnemyAnimator::Unfreeze(bool isDead) {
    _speedTween.Kill();
    if (::Animator* animator = _animator) {
        if (isDead) {
            animator->SetSpeed(1);
        } else {
            _speedTween = Tweens::Value(animator->Object(), animator->Speed(), 1, kThawSeconds,
                                        [animator](float speed) { animator->SetSpeed(speed); });
        }
    }
    if (NavAgent* agent = _agent) agent->_turningRate = _rotationSpeed;
}
