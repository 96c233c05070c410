/*
 * Runs an enemy's life as handlers of its own fight events. Detection stores the target,
 * RunToTarget walks after it, StartHitting stands still and swings, and ExitFromDetectionCollider
 * sends the enemy back to wandering. Init has to run first, since it subscribes the handlers and
 * connects the mover, the animator and the follower. Death cuts the tie to the target at once,
 * while the body stays until a delayed Remove reports it to the container and destroys it.
 */
#include "joystick_scene/KestEnemy.h"

#include "combat/FightStartCollider.h"
#include "joystick_scene/KestEnemyAnimator.h"
#include "joystick_scene/KestEnemyContainer.h"
#include "joystick_scene/KestEnemyMover.h"
#include "joystick_scene/TargetFollower.h"
#include "platform/render/ParticleEffect.h"

void KestEnemy::Init(KestEnemyContainer& container) {
    _enemyContainer = container;
    ListenToOwnFight();
    _mover->Init(*_animator, *this);
    targetFollower->Init(*_mover);
    ActivateFighter();
}

void KestEnemy::ListenToOwnFight() {
    OnTakeDamage.Add(this, &KestEnemy::TakeDamage);
    OnHitTarget.Add(this, &KestEnemy::HitCharacter);
    OnDetectTarget.Add(this, &KestEnemy::DetectTarget);
    OnStartHitting.Add(this, &KestEnemy::StartHitting);
    OnRunToTarget.Add(this, &KestEnemy::RunToTarget);
    OnExitFromTargetDetectionCollider.Add(this, &KestEnemy::ExitFromDetectionCollider);
}

void KestEnemy::ActivateFighter() {
    IsAlive = true;
    EnableToSearch = true;
    CurrentHealth = DefaultHealth = _health;
    Damage = _damage;
}

void KestEnemy::SetSpawnPoint(Vec3 point) { _mover->SetSpawnPoint(point); }

void KestEnemy::DetectTarget(Fighter* target, bool isOvertaking) {
    if (isOvertaking) _animator->PlayFightAnimation(false);
    Target = target;
    // The target's defeat sends the enemy back to wandering by the same path as the target's
    // escape.
    if (target) target->OnDead.Add(this, &KestEnemy::ExitFromDetectionCollider);
}

void KestEnemy::RunToTarget(Vec3 point) {
    EnableToSearch = false;
    targetFollower->StopLooking();
    if (Fighter* target = Target) targetFollower->Follow(target->Object());
    // Set before the walk starts, so that its end does not bring the wait of an idle wander.
    State = EnemyState::Fighting;
    _mover->MoveToPoint(point, false);
}

void KestEnemy::StartHitting(Fighter* target, FightStartCollider* startCollider) {
    _startCollider = startCollider;
    // Following ends before the path is cleared, so that it does not send the enemy off again
    // while it strikes.
    targetFollower->StopFollowing();
    if (target) targetFollower->Look(target->Object());
    _mover->ResetPath();
    _animator->PlayFightAnimation(true);
}

void KestEnemy::HitCharacter(int, int) {
    Fighter* target = Target;
    // Distance is measured when the strike lands, not when the swing begins: a hero who has
    // stepped beyond 2.5 metres is missed, and one at exactly 2.5 is hit.
    if (!target || Distance(target->Position(), Position()) > kStrikeReach) return;
    target->OnTakeDamage.Raise(Damage, true);
}

void KestEnemy::ExitFromDetectionCollider() {
    targetFollower->StopFollowing();
    targetFollower->StopLooking();
    _animator->PlayFightAnimation(false);
    _animator->PlayIdleAnimation();
    // Needs Target still set, so it comes before the line that clears it.
    if (Fighter* target = Target) target->OnDead.Remove(this, &KestEnemy::ExitFromDetectionCollider);
    Target = nullptr;
    EnableToSearch = true;
    // State first: the new walk's wait at its end is taken only by an idle enemy.
    State = EnemyState::Idle;
    _mover->MoveToRandomPoint();
    // A fight can end before any contact, and then no melee trigger has reported.
    if (FightStartCollider* startCollider = _startCollider) startCollider->Exit();
}

void KestEnemy::TakeDamage(int damage, bool) {
    CurrentHealth -= damage;
    if (CurrentHealth <= 0) {
        // Clamped before Dead so that its listeners read 0 and not a negative number; a blow of 3
        // on 1 health would leave -2. OnHealthChanged follows OnDead and reports that 0.
        CurrentHealth = 0;
        Dead();
    }
    OnHealthChanged.Raise(static_cast<float>(DefaultHealth), static_cast<float>(CurrentHealth));
}

void KestEnemy::Dead() {
    IsAlive = false;
    // A dead enemy no longer hears its target fall: it would get up and wander again before its removal.
    if (Fighter* target = Target) target->OnDead.Remove(this, &KestEnemy::ExitFromDetectionCollider);
    targetFollower->StopFollowing();
    targetFollower->StopLooking();
    _mover->ResetPath();
    _animator->PlayIdleAnimation();
    State = EnemyState::Dead;
    _animator->PlayDeadAnimation();
    // This ends the hero's fight as well: on detecting this enemy the hero subscribed its
    // ExitFromDetectionCollider here.
    OnDead.Raise();
    // A further blow on a dead enemy leads here again; killing the earlier tween leaves one
    // removal pending, counted from the latest blow.
    _deadTween.Kill();
    _deadTween = After(kRemovalDelay, [this] { Remove(); });
}

void KestEnemy::Remove() {
    if (!Object().IsActive()) return;
    if (_deadParticle) {
        // The puff goes under the enemy's parent where there is one, because it has to outlast the
        // enemy, which is destroyed below.
        ParticleEffect& remains = _deadParticle(Object().Parent() ? *Object().Parent() : Object());
        remains.Object().SetPosition(Position() + Vec3{0, kRemainsHeight, 0});
        remains.Object().SetActive(true);
        remains.Play();
        SceneObject& puff = remains.Object();
        Tweens::Delay(puff, kRemainsSeconds, [&puff] { puff.Destroy(); });
    }
    // The container receives the enemy by reference, so it is told before the object is destroyed.
    if (KestEnemyContainer* container = _enemyContainer) container->Subtract(*this);
    Object().Destroy();
}
