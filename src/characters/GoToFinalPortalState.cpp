/*
 * Entering takes the character out of the fights and listens for its arrival, which is passed on
 * to the container given through SetEvent. The state starts no movement itself.
 */
#include "characters/GoToFinalPortalState.h"

#include "characters/Character.h"
#include "characters/CharactersContainer.h"

GoToFinalPortalState::GoToFinalPortalState(Character& character) : _character(character) {}

void GoToFinalPortalState::SetEvent(CharactersContainer& charactersContainer) {
    _charactersContainer = &charactersContainer;
}

void GoToFinalPortalState::Enter() {
    _character.IsAlive = _character.EnableToSearch = false;
    // Removing first keeps a single subscription even if Enter runs twice without an Exit.
    _character.OnReached.Remove(this, &GoToFinalPortalState::Reached);
    _character.OnReached.Add(this, &GoToFinalPortalState::Reached);
}

void GoToFinalPortalState::Exit() {
    // The flags stay false on the way out, so leaving this state does not bring the character back
    // into the fights.
    _character.IsAlive = _character.EnableToSearch = false;
    _character.OnReached.Remove(this, &GoToFinalPortalState::Reached);
}

void GoToFinalPortalState::Reached() {
    // Reported once per run: the handler goes before anything else can raise another arrival.
    _character.OnReached.Remove(this, &GoToFinalPortalState::Reached);
    if (CharactersContainer* container = _charactersContainer) container->ReachFinalPortal();
}
