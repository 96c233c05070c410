#pragma once

#include "platform/scene/Component.h"

class ClearPrefs;

/// Ends a location: resets the saved state but for the kept keys, moves "CurrentMap" on to the other map and loads it.
class LoadNextLocation : public Component {
public:
    /// The build index of the map being played.
    static constexpr const char* kCurrentMapKey = "CurrentMap";

    /// The location-change reset, which keeps "CurrentMap" among its kept keys.
    Ref<ClearPrefs> clearPrefs;
    int sceneMap1 = 1;
    int sceneMap2 = 2;

    /// The map that follows `current`: the maps alternate, and an index that names neither map leads to the first.
    int NextMap(int current) const;
    void FinishThisLevel();
};
