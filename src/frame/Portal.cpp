#include "frame/Portal.h"

#include "characters/CharactersContainer.h"
#include "frame/LoadNextLocation.h"

void Portal::OnEnable() {
    if (characters) characters->OnAllCharacterSaved.Add(this, &Portal::ShowWinMap);
}

void Portal::OnDisable() {
    if (characters) characters->OnAllCharacterSaved.Remove(this, &Portal::ShowWinMap);
}

void Portal::ShowWinMap() {
    if (locationSwitcher) locationSwitcher->FinishThisLevel();
}
