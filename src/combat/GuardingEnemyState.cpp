/*
 * Resuming is the one step with its own behaviour: it walks the guard to the stored post.
 */
#include "combat/GuardingEnemyState.h"

#include "combat/EnemyMover.h"

void GuardingEnemyState::Enter() { BaseState::Enter(); }

void GuardingEnemyState::Exit() { BaseState::Exit(); }

void GuardingEnemyState::Pause() { BaseState::Pause(); }

void GuardingEnemyState::Continue(EnemyMover& mover) { mover.MoveToPoint(_guardPosition, false); }
