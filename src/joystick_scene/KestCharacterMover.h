#pragma once

#include "platform/scene/Component.h"

class Joystick;
class KestCharacterAnimator;

/// Steers the hero by the stick: while it is held the hero turns toward the stick's direction and the walk blend
/// follows its deflection; the walk's own motion carries the hero.
class KestCharacterMover : public Component {
public:
    /// Below this deflection the stick neither turns the hero nor changes its pace.
    static constexpr float kLeastDeflection = 0.1f;

    // Set by the scene.
    float _moveSpeed = 1;  // multiplies the pace of the walk and run clips

    void InitAnimator(KestCharacterAnimator& animator);
    void InitJoystick(Joystick& joystick);
    void Init(Joystick& joystick, KestCharacterAnimator& animator);
    void OnPointerDown();
    void OnPointerUp();
    void RemoveJoystickSubscription();
    /// Kept for the stick variants that set a pace; this one keeps `_moveSpeed`.
    void SetMoveSpeed() {}

    bool IsMoving() const { return _isPointerDown; }

private:
    void OnUpdate() override;
    void OnDestroy() override { RemoveJoystickSubscription(); }

    Ref<Joystick> _joystick;
    Ref<KestCharacterAnimator> _animator;
    bool _isPointerDown = false;
};
