#include "combat/GuardBaseState.h"

GuardBaseState::GuardBaseState(CharacterMover& mover, Character& character) { (void)mover, (void)character; }

void GuardBaseState::InitEvent(Vec3 waitPoint, bool startMove) { (void)waitPoint, (void)startMove; }
Vec3 GuardBaseState::Continue(CharacterMover& mover) { return EventBaseState::Continue(mover); }
