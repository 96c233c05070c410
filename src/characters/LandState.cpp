#include "characters/LandState.h"

LandState::LandState(Character& character) { (void)character; }

void LandState::Enter() {}
void LandState::Exit() {}
