#include "frame/PopUp.h"

#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"
#include "services/TutorList.h"

void PopUp::Show(const std::string& text) {
    if (Text* label = _text) label->SetText(text);
    Object().SetActive(true);
}

void PopUp::Hide() {
    Object().SetActive(false);
    if (_noTutor) return;
    TutorList* tutor = Scenes::FindFirst<TutorList>(true);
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
    co_await Seconds{static_cast<float>(seconds)};
    if (PopUp* shown = popUp) shown->HideOnAddHintObject();
}

Routine PopUp::CloseSelfAfterAndHide(Ref<PopUp> popUp, int seconds) {
    co_await Seconds{static_cast<float>(seconds)};
    if (PopUp* shown = popUp) shown->Hide();
}
