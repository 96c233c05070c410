/*
 * Runs the hero's side of a fight as handlers of its own events, joined to the stick by a check on
 * each update. Detection stores the target, contact starts the swings, and losing or killing the
 * target clears it all. Two flags carry the fight between calls: _isFighting while the hero
 * swings, _activateFight while a swing waits for the stick's release. Init subscribes the handlers
 * and fills in health and damage, so the fight events have no effect before it.
 */
#include "joystick_scene/KestCharacter.h"

#include "combat/FightStartCollider.h"
#include "joystick_scene/KestCharacterAnimator.h"
#include "joystick_scene/KestCharacterContainer.h"
#include "joystick_scene/KestCharacterMover.h"
#include "joystick_scene/TargetFollower.h"
#include "platform/animation/AnimationEvents.h"

namespace {
// The hero stops being a target at this share of its default health.
constexpr float kDefeatShare = 0.2f;
}  // namespace

void KestCharacter::OnCreate() {
    Fighter::OnCreate();
    AnimationEvents::Listen(*this, "Land", [this](const AnimationEvent&) { Land(); });
    // The colonists' clips that the hero shares also step and show a skill; this scene has neither sound nor skills.
    AnimationEvents::Listen(*this, "Step", [](const AnimationEvent&) {});
    AnimationEvents::Listen(*this, "PlayAbilityParticle", [](const AnimationEvent&) {});
}

void KestCharacter::Init(Joystick& joystick, SceneObject& particleHandler) {
    _animator->Init(particleHandler);
    _mover->InitAnimator(*_animator);
    _mover->InitJoystick(joystick);
    ListenToOwnFight();
    ActivateFighter();
}

void KestCharacter::ListenToOwnFight() {
    OnTakeDamage.Add(this, &KestCharacter::TakeDamage);
    OnHitTarget.Add(this, &KestCharacter::HitEnemy);
    OnDetectTarget.Add(this, &KestCharacter::DetectTarget);
    OnStartHitting.Add(this, &KestCharacter::StartHitting);
    OnRunToTarget.Add(this, &KestCharacter::RunToTarget);
    OnExitFromTargetDetectionCollider.Add(this, &KestCharacter::ExitFromDetectionCollider);
}

void KestCharacter::ActivateFighter() {
    IsAlive = true;
    EnableToSearch = true;
    CurrentHealth = DefaultHealth = _health;
    Damage = _damage;
}

void KestCharacter::ExitFromPortal() { _animator->PlayFallAnimation(); }

void KestCharacter::Land() {
    SceneObject* parent = Object().Parent();
    // The container is looked up among the parents at the moment of landing; a hero outside one
    // lands with no further effect.
    if (KestCharacterContainer* container = parent ? parent->FindInParents<KestCharacterContainer>() : nullptr) {
        container->Landed(*this);
    }
}

// Tells whether a finger is down, not how far the stick is pushed: a finger resting inside the
// dead zone still pauses the swings.
bool KestCharacter::IsStickHeld() const {
    const KestCharacterMover* mover = _mover;
    return mover && mover->IsMoving();
}

void KestCharacter::TakeDamage(int damage, bool) {
    CurrentHealth -= damage;
    // With the default health of 10 the floor is 2: a blow that takes 3 down to 1 is brought back
    // up to 2, and the hero counts as defeated.
    const float floor = static_cast<float>(DefaultHealth) * kDefeatShare;
    if (floor >= static_cast<float>(CurrentHealth)) {
        CurrentHealth = std::max(CurrentHealth, static_cast<int>(floor));
        IsAlive = false;
        OnDead.Raise();
    }
    OnHealthChanged.Raise(static_cast<float>(DefaultHealth), static_cast<float>(CurrentHealth));
}

void KestCharacter::HitEnemy(int, int) {
    // The hero's swings land at any range.
    if (Fighter* target = Target) target->OnTakeDamage.Raise(Damage, true);
}

void KestCharacter::DetectTarget(Fighter* target, bool isOvertaking) {
    Target = target;
    _activateFight = false;
    if (isOvertaking) _animator->PlayFightAnimation(false);
    // The target's death ends the fight through the same handler as its leaving sight, and that
    // handler takes this subscription off again.
    if (target) target->OnDead.Add(this, &KestCharacter::ExitFromDetectionCollider);
}

// The point goes unused because the stick steers the hero; EnableToSearch stays off until
// ExitFromDetectionCollider sets it again.
void KestCharacter::RunToTarget(Vec3) { EnableToSearch = false; }

void KestCharacter::StartHitting(Fighter* target, FightStartCollider* startCollider) {
    _startCollider = startCollider;
    // A held stick puts the swing off. The collider is already stored, so OnUpdate can repeat this
    // call with it once the stick is free.
    if (IsStickHeld()) {
        _activateFight = true;
        return;
    }
    _activateFight = false;
    if (!target) {
        _isFighting = false;
        return;
    }
    targetFollower->Look(target->Object());
    _animator->PlayFightAnimation(true);
    _isFighting = true;
}

// Target and its death subscription stay, so letting the stick go resumes the same fight.
void KestCharacter::StopHitting() {
    targetFollower->StopLooking();
    _animator->PlayFightAnimation(false);
    _activateFight = true;
    _isFighting = false;
}

void KestCharacter::ExitFromDetectionCollider() {
    targetFollower->StopLooking();
    _animator->PlayFightAnimation(false);
    _activateFight = false;
    _isFighting = false;
    // Has to come before Target is cleared, as the enemy to unsubscribe from is reached through
    // it.
    if (Fighter* target = Target) target->OnDead.Remove(this, &KestCharacter::ExitFromDetectionCollider);
    Target = nullptr;
    EnableToSearch = true;
    // A fight can end before any contact, and then no melee trigger has reported.
    if (FightStartCollider* startCollider = _startCollider) startCollider->Exit();
}

void KestCharacter::Dead() {
    IsAlive = false;
    OnDead.Raise();
}

void KestCharacter::OnUpdate() {
    const bool held = IsStickHeld();
    // Both lines use one reading of the stick, so a single update either starts or pauses the
    // swings, not both.
    if (_activateFight && !held) StartHitting(Target, _startCollider);
    if (_isFighting && held) StopHitting();
}
