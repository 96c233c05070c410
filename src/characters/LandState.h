#pragma once

#include "characters/BaseState.h"

class Character;

/// Kept in every character's table; nothing switches to it.
class LandState : public BaseState {
public:
    explicit LandState(Character& character);

    void Enter() override;
    void Exit() override;

private:
    void Reached() {}

    Character& _character;
};
