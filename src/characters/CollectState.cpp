#include "characters/CollectState.h"

CollectState::CollectState(Character& character, CharacterAnimator& animator, BackPack& backPack,
                           AbilitiesParticles* abilitiesParticles) {
    (void)character, (void)animator, (void)backPack, (void)abilitiesParticles;
}

void CollectState::Enter() {}
void CollectState::Exit() {}
void CollectState::Pause() {}
Vec3 CollectState::Continue(CharacterMover& mover) { return BaseState::Continue(mover); }
void CollectState::ShakeResource() {}
