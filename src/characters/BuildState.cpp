#include "characters/BuildState.h"

BuildState::BuildState(Character& character, CharacterAnimator& animator, CharacterStats& stats) {
    (void)character, (void)animator, (void)stats;
}

void BuildState::Enter() {}
void BuildState::Exit() {}
void BuildState::Pause() {}
Vec3 BuildState::Continue(CharacterMover& mover) { return BaseState::Continue(mover); }
BuilderStates::State BuildState::CurrentState() const { return BuilderStates::State::NotBuilding; }
