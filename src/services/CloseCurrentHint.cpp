/*
 * Links a tutorial bubble to the control it points at. With a craft block set, enabling subscribes
 * to the tutorial's event for that block's name, and the event shows the bubble and scrolls to the
 * block. Without one there is no subscription, and only the closing methods matter.
 */
#include "services/CloseCurrentHint.h"

#include "economy/CraftBlock.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "services/TutorList.h"

void CloseCurrentHint::OnEnable() {
    CraftBlock* block = _craftBlock;
    if (!block) return;
    // Name and tutorial are kept in fields so that OnDisable unsubscribes from the same event that
    // was subscribed to here.
    _craftName = block->CraftName;
    const InstanceCollection* registry = InstanceCollection::Instance;
    _tutorList = registry ? registry->TutorManager() : Ref<TutorList>{};
    if (TutorList* tutorial = _tutorList; tutorial && !tutorial->DontShowTutor()) {
        tutorial->GetEvent(_craftName).Add(this, &CloseCurrentHint::ShowPopUp);
    }
}

void CloseCurrentHint::OnDisable() {
    if (!_craftBlock) return;
    if (TutorList* tutorial = _tutorList; tutorial && !tutorial->DontShowTutor()) {
        tutorial->GetEvent(_craftName).Remove(this, &CloseCurrentHint::ShowPopUp);
    }
}

void CloseCurrentHint::ShowPopUp(const std::string& text) {
    if (PopUp* popUp = _popUp) popUp->Show(text);
    if (CraftBlock* block = _craftBlock) block->ScrollIntoView();
}

bool CloseCurrentHint::IsShown() const {
    const PopUp* popUp = _popUp;
    return popUp && popUp->Object().IsActiveSelf();
}

void CloseCurrentHint::Close() {
    if (IsShown()) _popUp->Hide();
}

void CloseCurrentHint::ShowNextFromX2AndSummon() {
    // A hidden bubble must not advance the tutorial, or each later press of the boost button would
    // skip a hint.
    if (!IsShown()) return;
    _popUp->Hide();
    const InstanceCollection* registry = InstanceCollection::Instance;
    if (TutorList* tutorial = registry ? registry->TutorManager().Get() : nullptr) tutorial->ShowNextHint();
}
