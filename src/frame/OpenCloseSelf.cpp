/*
 * Shows and hides a window while keeping a saved open-window flag and the touch control in step
 * with it. `Close` clears the flag late, and the clear is dropped if a window that uses the flag
 * is open by then.
 */
#include "frame/OpenCloseSelf.h"

#include "frame/TouchControl.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"

void OpenCloseSelf::Open() {
    if (!_ignoreUiOpen) Prefs::SetInt(kUiIsOpenKey, 1);
    if (SceneObject* window = _obj) window->SetActive(true);
    IsOpen.Raise();
    TouchControl::SetEnabled(false);
}

void OpenCloseSelf::Close() {
    for (const Ref<SceneObject>& object : _objToCloseBeforeSelfClose) {
        if (SceneObject* part = object) part->SetActive(false);
    }
    if (SceneObject* window = _obj) window->SetActive(false);
    // This window is hidden already, so when the delay ends it counts as open only if it was
    // reopened meanwhile.
    After(kClearDelay, [this] { ClearUiOpen(); });
    IsClose.Raise();
    TouchControl::SetEnabled(true);
}

void OpenCloseSelf::BtnOpenClose() {
    if (IsWindowOpen()) {
        Close();
    } else {
        Open();
    }
}

bool OpenCloseSelf::IsWindowOpen() const {
    const SceneObject* window = _obj;
    return window && window->IsActiveSelf();
}

void OpenCloseSelf::ClearUiOpen() {
    if (_ignoreUiOpen) return;
    // A window opened within the quarter second keeps the flag: its taps must not reach the world behind it.
    for (const OpenCloseSelf* other : Scenes::FindAll<OpenCloseSelf>(true)) {
        // Windows that ignore the flag are passed over, since they did not set it.
        if (!other->_ignoreUiOpen && other->IsWindowOpen()) return;
    }
    Prefs::SetInt(kUiIsOpenKey, 0);
}
