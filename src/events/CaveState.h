#pragma once

#include "events/ExplorerEventState.h"

/// A character on the cave outing: it walks to the cave mouth and waits there through the show.
class CaveState : public ExplorerEventState {
public:
    CaveState(Character& character, CharacterMover& mover) : ExplorerEventState(character, mover, nullptr) {}

protected:
    /// The cave's participants stand where their `RunPoints` entry is.
    bool TakesOwnStartPoint() const override { return false; }
    void AtStartPoint() override { _currentState = EventState::RunToFinishEventPoint; }
};
