/*
 * Listens to a roster while enabled and ends the location when it reports all characters saved. A
 * reference set in the scene wins over the registry's.
 */
#include "frame/Portal.h"

#include "characters/CharactersContainer.h"
#include "frame/InstanceCollection.h"
#include "frame/LoadNextLocation.h"

CharactersContainer* Portal::Characters() const {
    if (characters) return characters;
    return InstanceCollection::Instance ? InstanceCollection::Instance->CharactersContainer().Get() : nullptr;
}

void Portal::OnEnable() {
    _listened = Characters();
    if (CharactersContainer* roster = _listened) roster->OnAllCharacterSaved.Add(this, &Portal::ShowWinMap);
}

void Portal::OnDisable() {
    // Looking the roster up again here could give another one or none, and the handler would stay
    // on the first.
    if (CharactersContainer* roster = _listened) roster->OnAllCharacterSaved.Remove(this, &Portal::ShowWinMap);
    _listened = nullptr;
}

void Portal::ShowWinMap() {
    LoadNextLocation* switcher = locationSwitcher;
    if (!switcher && InstanceCollection::Instance) switcher = InstanceCollection::Instance->LoadNextLocation();
    if (switcher) switcher->FinishThisLevel();
}
