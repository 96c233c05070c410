#include "characters/Character.h"

#include <stdexcept>

#include "characters/BaseState.h"

Character::Character() = default;
Character::~Character() = default;

BaseState* Character::GetState(StateKind kind) const {
    const auto found = _states.find(kind);
    return found == _states.end() ? nullptr : found->second.get();
}

void Character::SetStates(StateTable states, StateKind initial) {
    _switcher.reset();
    _states = std::move(states);
    _switcher.emplace(GetState(initial), this);
}

void Character::ChangeState(StateKind kind, bool exitFromPrevious) {
    BaseState* state = GetState(kind);
    if (!state || !_switcher) throw std::logic_error(Object().Path() + " has no state of the kind asked for");
    _switcher->ChangeState(*state, exitFromPrevious);
}
