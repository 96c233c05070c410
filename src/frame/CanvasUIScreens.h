#pragma once

#include "platform/scene/Component.h"

class AlertEventText;
class CharacterStatsWindow;

/// The screen mode, which the tap rule and the views read.
enum class CanvasMode { NormalMode = 0, HideMode = 1 };

/// The screen-mode holder of a map: switches the heads-up display between the normal mode and the hide mode of
/// events, shows the red event title and the control-blocked icon, and forwards to the character window.
class CanvasUIScreens : public Component {
public:
    // Set by the scene.
    Ref<AlertEventText> _alertTitle;
    /// The part of the heads-up display shown only in the normal mode.
    Ref<SceneObject> _safeZoneDisplay;
    Ref<SceneObject> _nightTimer;
    Ref<SceneObject> _iconBlockControl;
    Ref<CharacterStatsWindow> _characterWindow;

    CanvasMode GetCanvasMode() const { return _mode; }

    void TurnOnNormalMode();
    void TurnExplorerEventMode();
    void TurnOnBossMode();
    void TurnOnRaidMode();
    void TurnOnRescueMode();
    void TurnOnStartMode();
    void DisableNormalUI();
    void DisableUIKeepControl();

    /// Shows the icon and switches off the map's drag and pinch; hiding gives them back.
    void ShowIconBlockControl();
    void HideIconBlockControl();
    void TurnNightTimer();
    void OpenCharWindow(int id);
    void CloseCharWindow();

private:
    void HideNormalUI();
    void ShowAlert(const char* key);
    void CloseCharWindowForEvent(bool keepFollowing);

    CanvasMode _mode = CanvasMode::NormalMode;
};
