#pragma once

#include "platform/scene/Component.h"

class Animator;

/// Drives a joystick-scene enemy's animator: the move, idle and death triggers and the fight flag. Every play first
/// clears what an earlier one set.
class KestEnemyAnimator : public Component {
public:
    // Set by the scene.
    Ref<Animator> _animator;

    void Init() {}
    void ResetTriggers();
    void PlayMoveAnimation(bool isRunning);
    void PlayIdleAnimation();
    void PlayFightAnimation(bool state);
    void PlayDeadAnimation();
};
