#include "events/PartyState.h"

PartyState::PartyState(CharacterMover& mover, CharacterAnimator* animator) { (void)mover, (void)animator; }
