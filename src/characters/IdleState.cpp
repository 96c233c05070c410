#include "characters/IdleState.h"

IdleState::IdleState(Character& character, CharacterAnimator& animator) { (void)character, (void)animator; }

void IdleState::Enter() {}
void IdleState::Exit() {}
void IdleState::Pause() {}
void IdleState::PlayIdleAction() {}
void IdleState::PlayIdleActionAnimation() {}
