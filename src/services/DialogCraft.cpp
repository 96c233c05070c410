/*
 * Runs an advice from request to close. ShowPopUp checks and sets the shown-once key, activates
 * the object and starts a routine, which pans the camera if there is a target, waits, then reveals
 * the window and stops game time. The typewriter's end unlocks closing, and closing restores time
 * and deactivates the object, which blanks the window through OnDisable.
 */
#include "services/DialogCraft.h"

#include <algorithm>

#include "frame/CameraController.h"
#include "frame/CanvasUIScreens.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Format.h"
#include "platform/render/Icons.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/timing/Time.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typewriter.h"

namespace {

constexpr int kPicturePixels = 256;

InstanceCollection* Registry() { return InstanceCollection::Instance; }

}  // namespace

std::string DialogCraft::ShownKey(int id) { return Format("{0}{1}", PrefAdviceHint, id); }

// The pointer leads into the vector, so it holds only until the list changes.
DialogCraftView* DialogCraft::GetViewById(int id) {
    const auto found = std::find_if(_dialogCraftView.begin(), _dialogCraftView.end(),
                                    [id](const DialogCraftView& view) { return view.id == id; });
    return found == _dialogCraftView.end() ? nullptr : &*found;
}

bool DialogCraft::IsShowing() const { return Object().IsActive() && _popUpWindow && _popUpWindow->_alpha > 0; }

void DialogCraft::OnStart() {
    if (Group* window = _popUpWindow) window->_alpha = 0;
    if (Typewriter* writer = _textPlayer) writer->_onTextShown.Add(this, &DialogCraft::UnlockSkip);
}

void DialogCraft::OnDisable() { Blank(); }

void DialogCraft::Blank() {
    if (Text* text = _textPopUp) text->SetText("");
    if (Group* window = _popUpWindow) window->_alpha = 0;
    _tween.Kill();
    // Game time is restored here too, so an object disabled without ClosePopUp does not leave the
    // game stopped.
    Time::SetScale(1);
}

void DialogCraft::ShowPopUp(int id, SceneObject* followed) {
    if (CanvasUIScreens* screens = Registry() ? Registry()->CanvasUIScreens().Get() : nullptr)
        screens->CloseCharWindow();
    // An advice already shown leaves the pop-up as it is: an inactive window catches no touches.
    if (Prefs::GetInt(ShownKey(id)) != 0) return;
    Prefs::SetInt(ShownKey(id), 1);
    DialogCraftView* view = GetViewById(id);
    if (!view) return;
    Object().SetActive(true);
    StartRoutine(Showing(id, followed));
}

void DialogCraft::ShowTestPopUp(int id) { ShowPopUp(id, nullptr); }

Routine DialogCraft::Showing(int id, SceneObject* followed) {
    // Locks closing from the start of the camera's move until the text is written out, not just
    // during the typing.
    _isTypeWriting = true;
    _tween.Kill();
    DialogCraftView* view = GetViewById(id);
    // The view's own object wins over the argument; an argument taken here stays in the view.
    if (!view->Followed && followed) view->Followed = followed;
    // Only the camera's move is waited for; an advice with nothing to show comes at once.
    float delay = 0;
    if (SceneObject* target = view->Followed) {
        delay = view->DelayTime;
        if (CameraController* cameras = Registry() ? Registry()->CameraController().Get() : nullptr) {
            cameras->LookAtObject(*target, kCameraSeconds);
        }
    }
    co_await Seconds{delay};
    // The view is looked up again, as the list may have changed during the wait.
    Reveal(id, GetViewById(id));
}

void DialogCraft::Reveal(int id, const DialogCraftView* view) {
    if (Group* window = _popUpWindow) {
        // The fade runs in real time because the time scale drops to 0 below, which would freeze a
        // tween on game time. It starts from the current opacity.
        _tween = Tweens::Value(window->Object(), window->_alpha, 1, _tweenDuration, [window](float alpha) {
                     window->_alpha = alpha;
                 }).InRealTime();
    }
    if (Text* header = _header) header->SetText(Localization::Get(Format("Tutor/Advice_header_{0}", id)));
    if (Typewriter* writer = _textPlayer) writer->Play(Localization::Get(Format("Tutor/Advice_text_{0}", id)));
    if (Image* image = _image; image && view && !view->picture.empty()) {
        image->_icon = &Icons::Get(view->picture, kPicturePixels);
    }
    Time::SetScale(0);
}

void DialogCraft::ClosePopUp() {
    if (_isTypeWriting) return;
    _tween.Kill();
    Time::SetScale(1);
    // Raised while the object is still active, with time already running again.
    DialogClosed.Raise();
    // Hiding blanks the window at once.
    Object().SetActive(false);
}
