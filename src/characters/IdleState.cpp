/*
 * Keeps one timer running while the character idles: when it fires, an idle animation plays and
 * the timer is set again with a new random length. Exit and Pause both break this loop, and
 * PlayIdleAction starts it again.
 */
#include "characters/IdleState.h"

#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "platform/core/Random.h"

namespace {

constexpr float kIdleActionSeconds = 10;  // plus a random 0 to 6
constexpr float kIdleActionSpread = 6;

}  // namespace

IdleState::IdleState(Character& character, CharacterAnimator& animator) : _character(character), _animator(animator) {}

void IdleState::Enter() { PlayIdleAction(); }

void IdleState::Exit() { _waittween.Kill(); }

void IdleState::Pause() { _waittween.Kill(); }

void IdleState::PlayIdleAction() {
    // Without this, a restart from outside would leave two loops running side by side.
    _waittween.Kill();
    const float seconds = kIdleActionSeconds + Random::Float(0, kIdleActionSpread);
    _waittween = Tweens::Delay(_character.Object(), seconds, [this] { PlayIdleActionAnimation(); }).LinkTo(*this);
}

void IdleState::PlayIdleActionAnimation() {
    _animator.PlayIdleActionAnimation();
    PlayIdleAction();
}
