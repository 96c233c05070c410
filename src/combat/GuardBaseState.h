#pragma once

#include "events/EventBaseState.h"

class Character;
class CharacterMover;

/// A character guarding the base during a raid: it runs to its wait position and stays there.
class GuardBaseState : public EventBaseState {
public:
    GuardBaseState(CharacterMover& mover, Character& character);

    void InitEvent(Vec3 waitPoint, bool startMove) override;
    using EventBaseState::InitEvent;
    Vec3 Continue(CharacterMover& mover) override;
    using EventBaseState::Continue;

private:
    CharacterMover& _mover;
    Character& _character;
};
