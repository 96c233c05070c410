/*
 * Handles the press, rest and return of a reward button, telling listeners through two events and
 * leaving the reward itself to derived classes.
 */
#include "services/YouTubeReward.h"

#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/ui/Button.h"
#include "services/TutorList.h"

void YouTubeReward::OnStart() {
    if (::Button* button = _button.Get()) button->_onClick.Add(this, &YouTubeReward::GetReward);
}

void YouTubeReward::EnableObject() {
    IsDisabled.Raise();
    if (::Button* button = _button.Get()) button->SetInteractable(true);
}

void YouTubeReward::EventDisable() { IsDisabled.Raise(); }

void YouTubeReward::DisableObject() {
    DisablePopUp();
    if (TimerRestoreX2Btns* restore = Object().Find<TimerRestoreX2Btns>()) restore->SetEnabled(true);
    IsBought.Raise();
    // Comes after IsBought, so the button ends up locked even if a listener unlocked it.
    if (::Button* button = _button.Get()) button->SetInteractable(false);
}

void YouTubeReward::DisablePopUp() {
    PopUp* popUp = _popUp.Get();
    // The tutorial is asked for its next hint only when this bubble was actually showing.
    if (!popUp || !popUp->Object().IsActive()) return;
    popUp->Hide();
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    if (TutorList* tutorial = registry ? registry->TutorManager().Get() : nullptr) tutorial->ShowNextHint();
}
