/*
 * Runs the golem's fight through his own events, which are bound in Enter and removed in Exit.
 * Detection sets the target, contact stops his walk and starts the blows, and each hit shows an
 * effect, deals damage and turns him to the target. The target's death or its slipping out of
 * sight leads to EndFight, which hands control back to his previous task.
 */
#include "combat/FightGolemState.h"

#include "characters/Fighter.h"
#include "combat/FightStartCollider.h"
#include "combat/Golem.h"
#include "combat/GolemMover.h"

namespace {

constexpr float kEffectLift = 3;      // metres above the target's feet
constexpr float kTurnSeconds = 0.2f;  // his turn toward the target after each hit

}  // namespace

FightGolemState::FightGolemState(GolemMover& mover, Golem& golem, FightStartCollider* fightCollider)
    : _mover(mover), _golem(golem), _fightCollider(fightCollider) {}

void FightGolemState::Enter() {
    _isExit = false;
    _golem.EnableToSearch = false;
    _golem.OnHitTarget.Add(this, &FightGolemState::Hit);
    _golem.OnDetectTarget.Add(this, &FightGolemState::SetTarget);
    _golem.OnStartHitting.Add(this, &FightGolemState::StartHitting);
    _golem.OnExitFromTargetDetectionCollider.Add(this, &FightGolemState::EndFight);
}

void FightGolemState::Exit() {
    if (FightStartCollider* collider = _fightCollider.Get()) collider->_isEnter = false;
    // The listened fighter is kept apart from the golem's Target, so the binding is removed from
    // the fighter that holds it even if Target has changed meanwhile.
    if (Fighter* target = _listenedTarget.Get()) target->OnDead.Remove(this, &FightGolemState::EndFight);
    _listenedTarget = nullptr;
    _isExit = true;
    _golem.Target = nullptr;
    _golem.EnableToSearch = true;
    _golem.OnHitTarget.Remove(this, &FightGolemState::Hit);
    _golem.OnDetectTarget.Remove(this, &FightGolemState::SetTarget);
    _golem.OnStartHitting.Remove(this, &FightGolemState::StartHitting);
    _golem.OnExitFromTargetDetectionCollider.Remove(this, &FightGolemState::EndFight);
}

void FightGolemState::SetTarget(Fighter* target, bool /*overtakes*/) {
    if (Fighter* previous = _listenedTarget.Get()) previous->OnDead.Remove(this, &FightGolemState::EndFight);
    _golem.Target = target;
    _listenedTarget = target;
    if (target) target->OnDead.Add(this, &FightGolemState::EndFight);
}

void FightGolemState::StartHitting(Fighter* /*target*/, FightStartCollider* /*collider*/) {
    _mover.ResetPath(false);
    // Zero seconds means he faces the target at once, before the first blow.
    FaceTarget(0);
    _golem.EnableToSearch = false;
    _golem.OnStartFight.Raise();
}

void FightGolemState::Hit(int damage, int id) {
    if (Fighter* target = _golem.Target.Get()) {
        _golem.PlayParticle(id, target->Position() + Vec3{0, kEffectLift, 0});
        target->OnTakeDamage.Raise(damage, true);
    }
    // Checked afresh because the damage above can end the fight and clear the target.
    if (_golem.Target && _golem.IsAlive) {
        FaceTarget(kTurnSeconds);
    } else {
        _lookTween.Kill();
    }
}

void FightGolemState::FaceTarget(float seconds) {
    Fighter* target = _golem.Target.Get();
    if (!target) return;
    const Vec3 direction = Flat(target->Position() - _golem.Position());
    // With the target straight above, below or at his own position there is no direction to face,
    // so he keeps his rotation.
    if (Length(direction) < 1e-4f) return;
    const Quat look = LookRotation(direction);
    _lookTween.Kill();
    if (seconds <= 0) {
        _golem.Object().SetRotation(look);
    } else {
        _lookTween = Tweens::Rotate(_golem.Object(), look, seconds);
    }
}

void FightGolemState::EndFight() {
    if (_isExit) return;
    if (FightStartCollider* collider = _fightCollider.Get()) collider->_isEnter = false;
    _golem.OnStopFight.Raise();
    // The path is reset before the previous task resumes, so that the reset cannot undo a move
    // which that task orders.
    _mover.ResetPath(true);
    _golem.ContinuePreviousTask();
}
