#pragma once

#include <typeindex>

/// The key of an agent's state table: the state's class.
using StateKind = std::type_index;

template <class State>
StateKind KindOf() {
    return StateKind{typeid(State)};
}
