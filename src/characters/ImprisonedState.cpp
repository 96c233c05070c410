#include "characters/ImprisonedState.h"

ImprisonedState::ImprisonedState(Character& character, CharacterMover& mover, CharacterAnimator& animator) {
    (void)character, (void)mover, (void)animator;
}

void ImprisonedState::Enter() {}
void ImprisonedState::Exit() {}
void ImprisonedState::SetIdlePoints(const std::vector<Ref<SceneObject>>& points, SavingCharacterHandler* handler) {
    (void)points, (void)handler;
}
void ImprisonedState::PlayFinishEventAnimation() {}
void ImprisonedState::PlyTutorAnimation() {}
