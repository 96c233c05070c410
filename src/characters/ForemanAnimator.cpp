/*
 * Translates the foreman's events into animator parameters. Movement and fear are values that last
 * until the opposite event, while the other actions are one-off triggers with a random variant.
 * Init subscribes and OnDisable unsubscribes; nothing here subscribes again on enabling, so
 * another Init is needed after a disable.
 */
#include "characters/ForemanAnimator.h"

#include "characters/Foreman.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"

void ForemanAnimator::Init(Foreman& foreman, float moveSpeed) {
    if (!_animator) _animator = Object().Find<Animator>();
    _foreman = foreman;
    foreman.OnStartMove.Add(this, &ForemanAnimator::StartMove);
    foreman.OnStopMove.Add(this, &ForemanAnimator::StopMove);
    foreman.OnIdleAction.Add(this, &ForemanAnimator::IdleAction);
    foreman.OnStartRaid.Add(this, &ForemanAnimator::StartRaid);
    foreman.OnStopRaid.Add(this, &ForemanAnimator::StopRaid);
    foreman.OnWaitForBuilding.Add(this, &ForemanAnimator::WaitForBuilding);
    foreman.OnBuilding.Add(this, &ForemanAnimator::Building);
    foreman.OnStopBuilding.Add(this, &ForemanAnimator::StopBuilding);
    _animator->SetFloat("MoveSpeedMultiplier", moveSpeed);
}

void ForemanAnimator::OnDisable() {
    Foreman* foreman = _foreman;
    // Nothing to undo before Init or after an earlier disable, since the reference is emptied
    // below.
    if (!foreman) return;
    foreman->OnStartMove.Remove(this, &ForemanAnimator::StartMove);
    foreman->OnStopMove.Remove(this, &ForemanAnimator::StopMove);
    foreman->OnIdleAction.Remove(this, &ForemanAnimator::IdleAction);
    foreman->OnStartRaid.Remove(this, &ForemanAnimator::StartRaid);
    foreman->OnStopRaid.Remove(this, &ForemanAnimator::StopRaid);
    foreman->OnWaitForBuilding.Remove(this, &ForemanAnimator::WaitForBuilding);
    foreman->OnBuilding.Remove(this, &ForemanAnimator::Building);
    foreman->OnStopBuilding.Remove(this, &ForemanAnimator::StopBuilding);
    _foreman = nullptr;
}

// The mover sends 1 for a walk and 2 for a run; 0, set by StopMove, means standing.
void ForemanAnimator::StartMove(int speed) { _animator->SetInt("MoveSpeed", speed); }
void ForemanAnimator::StopMove() { _animator->SetInt("MoveSpeed", 0); }
void ForemanAnimator::IdleAction() { TriggerWithAction("DoAction"); }
// Fear begins when he arrives at the raid point, not when the raid is announced.
void ForemanAnimator::StartRaid() { _animator->SetBool("Fear", true); }
void ForemanAnimator::StopRaid() { _animator->SetBool("Fear", false); }
void ForemanAnimator::WaitForBuilding() { TriggerWithAction("WaitForBuilding"); }
void ForemanAnimator::Building() { TriggerWithAction("Build"); }
void ForemanAnimator::StopBuilding() { TriggerWithAction("StopBuild"); }

void ForemanAnimator::TriggerWithAction(const char* trigger) {
    // The variant is written before the trigger, so it is already in place when the animator
    // reacts.
    _animator->SetInt("ActionID", Random::IntInclusive(0, 2));
    _animator->SetTrigger(trigger);
}
