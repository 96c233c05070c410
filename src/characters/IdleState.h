#pragma once

#include "characters/BaseState.h"
#include "platform/timing/Tween.h"

class Character;
class CharacterAnimator;

/// Stands about and plays a random idle action every 10 to 16 seconds.
class IdleState : public BaseState {
public:
    IdleState(Character& character, CharacterAnimator& animator);

    void Enter() override;
    void Exit() override;
    void Pause() override;

    /// Restarts the idle-action timer.
    void PlayIdleAction();
    void PlayIdleActionAnimation();

private:
    Character& _character;
    CharacterAnimator& _animator;
    Tween _waittween;
};
