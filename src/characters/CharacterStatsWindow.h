#pragma once

#include "platform/scene/Component.h"

class CharTab;
class OpenCloseSelf;

/// The window of one character: it opens and closes the panel and hands the character's id to the skill tab. It stays
/// locked until the first advice has been shown.
class CharacterStatsWindow : public Component {
public:
    // Set by the scene.
    Ref<OpenCloseSelf> _panel;
    Ref<CharTab> _tab;

    /// Hides the normal HUD, opens the panel and shows the character of that id.
    void OpenWindow(int id);
    /// Closes the panel, lets the character go and gives the camera and the HUD back.
    void CloseWindow();
    /// Closes it for a world event; the camera keeps following when the event's own camera takes over.
    void CloseForEvent(bool keepFollowing);
};
