/*
 * Opens and closes one character's panel and keeps the HUD and the camera in step with it.
 * OpenWindow swaps the HUD for the panel and loads the character, and CloseWindow undoes this.
 * CloseForEvent closes without bringing the HUD back. Parts that are absent are skipped.
 */
#include "characters/CharacterStatsWindow.h"

#include "characters/CharTab.h"
#include "characters/CharacterClickable.h"
#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/storage/Prefs.h"

namespace {

CanvasUIScreens* Screens() {
    return InstanceCollection::Instance ? InstanceCollection::Instance->CanvasUIScreens().Get() : nullptr;
}

CameraController* Cameras() {
    return InstanceCollection::Instance ? InstanceCollection::Instance->CameraController().Get() : nullptr;
}

}  // namespace

void CharacterStatsWindow::OpenWindow(int id) {
    // Checked before anything is touched, so a refused opening leaves the HUD as it was.
    if (Prefs::GetInt(CharacterClickable::kAdviceHintShowedKey) == 0) return;
    if (CanvasUIScreens* screens = Screens()) screens->DisableNormalUI();
    if (OpenCloseSelf* panel = _panel) panel->Open();
    if (CharTab* tab = _tab) tab->LoadStats(id);
}

void CharacterStatsWindow::CloseWindow() {
    // Closing a closed window must not take the camera off whatever it follows now, such as a pet.
    OpenCloseSelf* panel = _panel;
    if (!panel || !panel->IsWindowOpen()) return;
    panel->Close();
    if (CharTab* tab = _tab) tab->UnfollowCurrentChar();
    if (CameraController* cameras = Cameras()) cameras->UnFollow();
    if (CanvasUIScreens* screens = Screens()) screens->TurnOnNormalMode();
}

void CharacterStatsWindow::CloseForEvent(bool keepFollowing) {
    // Unlike CloseWindow, this does not ask whether the panel is open: the character is let go
    // either way.
    if (OpenCloseSelf* panel = _panel) panel->Close();
    if (CharTab* tab = _tab) tab->UnfollowCurrentChar();
    if (!keepFollowing) {
        if (CameraController* cameras = Cameras()) cameras->UnFollow();
    }
}
