#pragma once

#include "events/EventBaseState.h"

class Character;
class CharacterMover;
class Point;

/// A character fighting a boss. Its fight comes with the bosses; until then it stands where it was sent.
class RaidBossState : public EventBaseState {
public:
    RaidBossState(Character& character, CharacterMover& mover);

    /// The boss's next fighting point for this character. Empty until the bosses are built.
    void SetEventPoint(Point* /*point*/) {}
};
