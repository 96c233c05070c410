#include "events/ExcavationsState.h"

ExcavationsState::ExcavationsState(CharacterMover& mover, CharacterAnimator* animator) { (void)mover, (void)animator; }
