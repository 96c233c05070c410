/*
 * Maps the golem's move and fight events to animator parameters and keeps his sleep effect in step
 * with them. Init subscribes to the events and starts the effect; OnDisable drops the same
 * subscriptions. Moves, rising and both ways of waking pass through Wake, which ends the effect
 * and cancels one still pending.
 */
#include "combat/GolemAnimator.h"

#include "combat/Golem.h"
#include "platform/render/ParticleEffect.h"

namespace {

constexpr float kSleepAfterStone = 2;  // seconds from the turn to stone to its sleeping effect

}  // namespace

void GolemAnimator::OnCreate() { _animator = Object().Find<Animator>(); }

void GolemAnimator::Init(Golem& golem, ParticleEffect* sleepParticle) {
    _golem = golem;
    _sleepParticle = sleepParticle;
    // The golem's creation step calls Init, possibly before this component's own, so the animator
    // is looked up here as well.
    if (!_animator) _animator = Object().Find<Animator>();
    golem.OnStartMove.Add(this, &GolemAnimator::StartMove);
    golem.OnStopMove.Add(this, &GolemAnimator::StopMove);
    golem.OnStartFight.Add(this, &GolemAnimator::StartFight);
    golem.OnStopFight.Add(this, &GolemAnimator::StopFight);
    if (ParticleEffect* sleep = _sleepParticle.Get()) sleep->Play();
}

void GolemAnimator::OnDisable() {
    if (Golem* golem = _golem.Get()) {
        golem->OnStartMove.Remove(this, &GolemAnimator::StartMove);
        golem->OnStopMove.Remove(this, &GolemAnimator::StopMove);
        golem->OnStartFight.Remove(this, &GolemAnimator::StartFight);
        golem->OnStopFight.Remove(this, &GolemAnimator::StopFight);
    }
}

void GolemAnimator::Wake() {
    // Without this, a golem roused one second after turning to stone would get his sleep effect a
    // second later, while awake.
    _sleepTween.Kill();
    if (ParticleEffect* sleep = _sleepParticle.Get()) {
        sleep->Stop();
        sleep->Clear();
    }
}

void GolemAnimator::FastIdle() {
    Wake();
    _animator->SetTrigger(kFastIdle);
}

void GolemAnimator::Activate() {
    Wake();
    _animator->SetTrigger(kActivate);
}

void GolemAnimator::StartMove(int speed) {
    Wake();
    _animator->SetBool(kMoving, true);
    _animator->SetInt(kMoveSpeed, speed);
}

void GolemAnimator::StopMove() {
    _animator->SetBool(kMoving, false);
    _animator->SetInt(kMoveSpeed, 0);
}

void GolemAnimator::StartFight() {
    // Clears the moving flag and the speed first, so that a run does not stay set during the
    // fight.
    StopMove();
    _animator->SetBool(kFighting, true);
}

void GolemAnimator::StopFight() { _animator->SetBool(kFighting, false); }

void GolemAnimator::GoToStone() {
    _animator->SetTrigger(kGoToStone);
    // Turning to stone again restarts the two seconds instead of leaving two timers running.
    _sleepTween.Kill();
    _sleepTween = After(kSleepAfterStone, [this] {
        if (ParticleEffect* sleep = _sleepParticle.Get()) sleep->Play();
    });
}

void GolemAnimator::GoToRise() {
    Wake();
    _animator->SetTrigger(kGoToRise);
}
