#include "characters/AborigineIdleState.h"

AborigineIdleState::AborigineIdleState(Character& character, CharacterMover& mover) { (void)character, (void)mover; }

void AborigineIdleState::Enter() {}
void AborigineIdleState::Exit() {}
void AborigineIdleState::Pause() {}
void AborigineIdleState::Continue(EnemyMover& mover) { BaseState::Continue(mover); }
void AborigineIdleState::SetSpawnPoint(SceneObject& point) { (void)point; }
