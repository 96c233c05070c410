#include "characters/UnloadingState.h"

UnloadingState::UnloadingState(Character& character, BackPack& backPack) { (void)character, (void)backPack; }

void UnloadingState::SetUnloadingBuilding(IBuild* target) { (void)target; }
void UnloadingState::Enter() {}
void UnloadingState::Exit() {}
void UnloadingState::Pause() {}
Vec3 UnloadingState::Continue(CharacterMover& mover) { return BaseState::Continue(mover); }
