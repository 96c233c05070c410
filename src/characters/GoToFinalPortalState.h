#pragma once

#include "characters/BaseState.h"

class Character;
class CharactersContainer;

/// The run into the final portal at the end of a location; reports the arrival once.
class GoToFinalPortalState : public BaseState {
public:
    explicit GoToFinalPortalState(Character& character);

    void SetEvent(CharactersContainer& charactersContainer);
    void Enter() override;
    void Exit() override;

private:
    void Reached();

    Character& _character;
    Ref<CharactersContainer> _charactersContainer;
};
