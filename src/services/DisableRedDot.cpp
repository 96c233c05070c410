#include "services/DisableRedDot.h"

#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/storage/Prefs.h"
#include "services/TutorList.h"

namespace {

// The last step that the hint belongs to; from the next one on, opening the achievements closes it.
constexpr int kHintStepsUpTo = 23;

}  // namespace

void DisableRedDot::EnableRedDot() {
    if (SceneObject* dot = _redDot) dot->SetActive(true);
}

void DisableRedDot::DisRedDot() {
    TryCloseHint();
    if (SceneObject* dot = _redDot) dot->SetActive(false);
}

void DisableRedDot::TryCloseHint() {
    PopUp* popUp = _popUp;
    if (!popUp || !popUp->Object().IsActiveSelf()) return;
    if (Prefs::GetInt(TutorList::kCurrentStepKey, 0) <= kHintStepsUpTo) return;
    InstanceCollection* registry = InstanceCollection::Instance;
    if (TutorList* tutorial = registry ? registry->TutorManager().Get() : nullptr) {
        tutorial->SaveCurrentProgress();
        tutorial->ShowNextHint();
    }
    popUp->HideOnAddHintObject();
}
