#pragma once

#include <string_view>

#include "characters/CharactersContainer.h"
#include "platform/input/Screen.h"
#include "platform/storage/Prefs.h"
#include "scenes/GameScenes.h"
#include "support/EngineTest.h"

/// The engine running one of the game's own scenes on a phone's screen, 540 by 1080 pixels.
class GameSceneTest : public EngineTest {
protected:
    /// Loads the scene of that name and lets its start steps run. A map counts as started before, so that its
    /// colonists stand about at once; `firstStart` plays the location's opening instead, the first colonist coming
    /// through the portal to wake the crystal.
    void Load(std::string_view scene, bool firstStart = false) {
        Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}});
        if (!firstStart) Prefs::SetInt(CharactersContainer::kIsLevelFirstSpawnKey, 1);
        GameScenes::RegisterAll();
        Scenes::Load(Scenes::IndexOf(scene));
        Step();
        Step();
    }
};
