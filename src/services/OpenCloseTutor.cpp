/*
 * Shows or hides the panel together with two shared states, the saved open-window flag and the
 * time scale. Closing sets the scale to 1, whatever it was before opening.
 */
#include "services/OpenCloseTutor.h"

#include "frame/OpenCloseSelf.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"

void OpenCloseTutor::Open() {
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 1);
    Time::SetScale(0);
    if (SceneObject* panel = obj) panel->SetActive(true);
}

void OpenCloseTutor::Close() {
    Prefs::SetInt(OpenCloseSelf::kUiIsOpenKey, 0);
    Time::SetScale(1);
    if (SceneObject* panel = obj) panel->SetActive(false);
}

void OpenCloseTutor::BtnOpenClose() {
    SceneObject* panel = obj;
    // The panel's own state decides, so there is no second flag to keep in step.
    if (panel && panel->IsActiveSelf()) {
        Close();
    } else {
        Open();
    }
}
