/*
 * Fills the pop-up from the model before activating it, so it does not appear with the previous
 * announcement's title and icon.
 */
#include "services/AchvePopUp.h"

#include "platform/core/Format.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "services/AchiveModel.h"

void AchvePopUp::SetAndTurnObject(const AchiveModel& model, int level) {
    if (Text* text = _textReward) text->SetText(Format("{0} {1}", model.Title(), level));
    if (Image* icon = _icon) icon->_emoji = model.IcoAchive();
    Object().SetActive(true);
}

void AchvePopUp::DisableObject() { Object().SetActive(false); }
