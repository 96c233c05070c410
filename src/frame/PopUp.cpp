/*
 * Shows a hint and, on hiding, makes one of two follow-up calls to the tutorial; the timed
 * routines end in the same hide methods.
 */
#include "frame/PopUp.h"

#include "frame/InstanceCollection.h"
#include "platform/ui/Text.h"
#include "services/TutorList.h"

void PopUp::Show(const std::string& text) {
    if (Text* label = _text) label->SetText(text);
    Object().SetActive(true);
}

void PopUp::Hide() {
    Object().SetActive(false);
    if (_noTutor) return;
    const InstanceCollection* registry = InstanceCollection::Instance;
    TutorList* tutor = registry ? registry->TutorManager().Get() : nullptr;
    // Without a registry or a tutorial the bubble is still hidden, and nothing else happens.
    if (!tutor) return;
    if (_needToSave) {
        tutor->SaveCurrentProgress();
    } else {
        tutor->DontSaveAndShowNext();
    }
}

void PopUp::HideOnAddHintObject() {
    if (!Object().IsDestroyPending()) Object().SetActive(false);
}

Routine PopUp::CloseSelfAfter(Ref<PopUp> popUp, int seconds) {
    // Parameters taken by value live in the coroutine's frame, so the Ref outlasts the caller's
    // copy during the wait.
    co_await Seconds{static_cast<float>(seconds)};
    if (PopUp* shown = popUp) shown->HideOnAddHintObject();
}

Routine PopUp::CloseSelfAfterAndHide(Ref<PopUp> popUp, int seconds) {
    co_await Seconds{static_cast<float>(seconds)};
    if (PopUp* shown = popUp) shown->Hide();
}
