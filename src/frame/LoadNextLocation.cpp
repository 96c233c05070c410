/*
 * Ends the current map: resets the saved state, stores the other map's index and loads that map.
 */
#include "frame/LoadNextLocation.h"

#include "frame/ClearPrefs.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"

int LoadNextLocation::NextMap(int current) const { return current == sceneMap1 ? sceneMap2 : sceneMap1; }

void LoadNextLocation::FinishThisLevel() {
    // Read before the reset, so the step does not depend on what the reset keeps.
    const int current = Prefs::GetInt(kCurrentMapKey, sceneMap1);
    if (clearPrefs) clearPrefs->ClearPrefsForRestartLvl();
    const int next = NextMap(current);
    Prefs::SetInt(kCurrentMapKey, next);
    Scenes::Load(next);
}
