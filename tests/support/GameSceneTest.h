#pragma once

#include <string_view>

#include "platform/input/Screen.h"
#include "scenes/GameScenes.h"
#include "support/EngineTest.h"

/// The engine running one of the game's own scenes on a phone's screen, 540 by 1080 pixels.
class GameSceneTest : public EngineTest {
protected:
    /// Loads the scene of that name and lets its start steps run.
    void Load(std::string_view scene) {
        Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}});
        GameScenes::RegisterAll();
        Scenes::Load(Scenes::IndexOf(scene));
        Step();
        Step();
    }
};
