#include "characters/GoToFinalPortalState.h"

GoToFinalPortalState::GoToFinalPortalState(Character& character) { (void)character; }

void GoToFinalPortalState::SetEvent(CharactersContainer& charactersContainer) { (void)charactersContainer; }
void GoToFinalPortalState::Enter() {}
void GoToFinalPortalState::Exit() {}
