/*
 * Switches the map's screen between normal play and events, and gathers control blocking, event
 * titles and the character window in one place. The event modes hide the safe-zone display and set
 * HideMode; boss and rescue also block the controls, while raid leaves them as they are.
 * TurnOnNormalMode restores the display and controls and hands the view to the normal camera. A
 * step whose linked object is empty is skipped.
 */
#include "frame/CanvasUIScreens.h"

#include "characters/CharacterStatsWindow.h"
#include "events/AlertEventText.h"
#include "frame/CameraController.h"
#include "frame/InstanceCollection.h"
#include "frame/TouchControl.h"
#include "platform/text/Localization.h"

namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object) target->SetActive(shown);
}

}  // namespace

void CanvasUIScreens::TurnOnNormalMode() {
    if (AlertEventText* alert = _alertTitle) alert->Hide();
    TouchControl::SetEnabled(true);
    SetShown(_safeZoneDisplay, true);
    _mode = CanvasMode::NormalMode;
    // Needed because boss and rescue leave the icon showing.
    HideIconBlockControl();
    if (const InstanceCollection* registry = InstanceCollection::Instance) {
        if (CameraController* cameras = registry->CameraController()) cameras->TurnOnNormalCamera();
    }
}

void CanvasUIScreens::TurnExplorerEventMode() { HideNormalUI(); }

void CanvasUIScreens::TurnOnBossMode() {
    CloseCharWindowForEvent(true);
    HideNormalUI();
    ShowIconBlockControl();
    ShowAlert("Events/Event_boss");
}

void CanvasUIScreens::TurnOnRaidMode() {
    HideNormalUI();
    ShowAlert("Events/Event_enemyRaid");
    // Raid passes false where boss and rescue pass true; it is also the one of the three that does
    // not block the controls.
    CloseCharWindowForEvent(false);
}

void CanvasUIScreens::TurnOnRescueMode() {
    HideNormalUI();
    ShowIconBlockControl();
    ShowAlert("Events/Event_rescue");
    CloseCharWindowForEvent(true);
}

void CanvasUIScreens::TurnOnStartMode() { HideNormalUI(); }

void CanvasUIScreens::DisableNormalUI() {
    HideNormalUI();
    ShowIconBlockControl();
}

void CanvasUIScreens::DisableUIKeepControl() { HideNormalUI(); }

void CanvasUIScreens::ShowIconBlockControl() {
    SetShown(_iconBlockControl, true);
    // Goes together with the icon: without this the map could still be dragged under it.
    TouchControl::SetEnabled(false);
}

void CanvasUIScreens::HideIconBlockControl() {
    SetShown(_iconBlockControl, false);
    TouchControl::SetEnabled(true);
}

// Only turns the timer on; going back to the normal mode does not hide it.
void CanvasUIScreens::TurnNightTimer() { SetShown(_nightTimer, true); }

void CanvasUIScreens::OpenCharWindow(int id) {
    if (CharacterStatsWindow* window = _characterWindow) window->OpenWindow(id);
}

void CanvasUIScreens::CloseCharWindow() {
    if (CharacterStatsWindow* window = _characterWindow) window->CloseWindow();
}

void CanvasUIScreens::HideNormalUI() {
    SetShown(_safeZoneDisplay, false);
    _mode = CanvasMode::HideMode;
}

void CanvasUIScreens::ShowAlert(const char* key) {
    // Callers pass a localization key, and the text is looked up at the moment of showing.
    if (AlertEventText* alert = _alertTitle) alert->Show(Localization::Get(key));
}

void CanvasUIScreens::CloseCharWindowForEvent(bool keepFollowing) {
    if (CharacterStatsWindow* window = _characterWindow) window->CloseForEvent(keepFollowing);
}
