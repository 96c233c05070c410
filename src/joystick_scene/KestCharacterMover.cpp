/*
 * Passes the stick's direction on as a walk blend and a facing. The press and release events keep
 * _isPointerDown, and updates do their work while it is set.
 */
#include "joystick_scene/KestCharacterMover.h"

#include "joystick_scene/Joystick.h"
#include "joystick_scene/KestCharacterAnimator.h"
#include "joystick_scene/TargetFollower.h"

void KestCharacterMover::InitAnimator(KestCharacterAnimator& animator) {
    _animator = animator;
    animator.SetMoveSpeed(_moveSpeed);
}

void KestCharacterMover::InitJoystick(Joystick& joystick) {
    _joystick = joystick;
    joystick.OnDown.Add(this, &KestCharacterMover::OnPointerDown);
    joystick.OnUp.Add(this, &KestCharacterMover::OnPointerUp);
}

void KestCharacterMover::Init(Joystick& joystick, KestCharacterAnimator& animator) {
    InitAnimator(animator);
    InitJoystick(joystick);
}

void KestCharacterMover::OnPointerDown() { _isPointerDown = true; }

void KestCharacterMover::OnPointerUp() {
    _isPointerDown = false;
    // Updates stop acting once the flag drops, so the blend is zeroed here; otherwise the last
    // deflection would stay in the animator.
    if (KestCharacterAnimator* animator = _animator) animator->SetInputMagnitude(0);
}

void KestCharacterMover::RemoveJoystickSubscription() {
    Joystick* joystick = _joystick;
    if (!joystick) return;
    joystick->OnDown.Remove(this, &KestCharacterMover::OnPointerDown);
    joystick->OnUp.Remove(this, &KestCharacterMover::OnPointerUp);
}

void KestCharacterMover::OnUpdate() {
    Joystick* joystick = _joystick;
    if (!_isPointerDown || !joystick) return;
    const Vec2 direction = joystick->Direction();
    // A finger brought back to the centre without lifting leaves the previous blend and heading as
    // they were.
    if (Length(direction) < kLeastDeflection) return;
    _animator->SetInputMagnitude(Length(direction));
    const Vec3 at = Object().Position();
    // The stick's y becomes the world's z: a direction of (0, 1) faces a point one unit further
    // along z.
    FaceAtOwnHeight(Object(), at + Vec3{direction.x, 0, direction.y});
}
