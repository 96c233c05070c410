/*
 * Holds an arrival subscription with an empty handler while active, so an arrival has no effect
 * through this state.
 */
#include "characters/LandState.h"

#include "characters/Character.h"

LandState::LandState(Character& character) : _character(character) {}

void LandState::Enter() {
    _character.OnReached.Remove(this, &LandState::Reached);
    _character.OnReached.Add(this, &LandState::Reached);
}

void LandState::Exit() { _character.OnReached.Remove(this, &LandState::Reached); }
