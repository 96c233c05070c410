#pragma once

#include "platform/scene/Component.h"

/// The window of one character: its stats and skills.
class CharacterStatsWindow : public Component {
public:
    // Opens the window for the character of that id; comes with the character window.
    void OpenWindow(int /*id*/) {}
    // Closes the window; comes with the character window.
    void CloseWindow() {}
    // Closes it for a world event, keeping the camera on the character or not; comes with the character window.
    void CloseForEvent(bool /*keepFollowing*/) {}
};
