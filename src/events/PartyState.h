#pragma once

#include "events/ExplorerEventState.h"

/// A character at the party: at its start point it dances and drops a find now and then, from its own arrival until
/// the party ends.
class PartyState : public ExplorerEventState {
public:
    PartyState(Character& character, CharacterMover& mover, CharacterAnimator& animator)
        : ExplorerEventState(character, mover, &animator) {}

    /// The next find after the site's party timer; each find schedules the next.
    void StartTimer();

protected:
    void AtStartPoint() override;
    void Leave() override;
};
