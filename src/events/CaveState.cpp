/*
 * The constructor keeps nothing; both arguments are only marked as used.
 */
#include "events/CaveState.h"

CaveState::CaveState(CharacterMover& mover, CharacterAnimator* animator) { (void)mover, (void)animator; }
