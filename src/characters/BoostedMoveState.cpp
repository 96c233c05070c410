#include "characters/BoostedMoveState.h"

BoostedMoveState::BoostedMoveState(Character& character, Template<ParticleEffect> particle) {
    (void)character, (void)particle;
}

void BoostedMoveState::Enter() {}
void BoostedMoveState::Exit() {}
