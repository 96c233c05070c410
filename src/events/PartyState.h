#pragma once

#include "events/EventBaseState.h"

class CharacterAnimator;
class CharacterMover;
class InteractiveEventsContainer;

/// A character taking part in the explorer event of its kind. Its run comes with the explorer sites.
class PartyState : public EventBaseState {
public:
    explicit PartyState(CharacterMover& mover, CharacterAnimator* animator = nullptr);

    /// The explorer sites' container. Empty until the sites are built.
    void SetContainer(InteractiveEventsContainer* /*container*/) {}
};
