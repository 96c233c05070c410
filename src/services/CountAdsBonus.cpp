/*
 * Prepares the double-gems offer each time it is given a sum, and hides the price marks again
 * whenever the ticket amount changes.
 */
#include "services/CountAdsBonus.h"

#include "frame/EventManager.h"
#include "platform/core/Format.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ShowTicketIcon.h"

void CountAdsBonus::OnEnable() {
    if (EventManager* bus = EventManager::Instance) bus->TicketAmountUpdated.Add(this, &CountAdsBonus::LoadTicketView);
}

void CountAdsBonus::OnDisable() {
    if (EventManager* bus = EventManager::Instance) {
        bus->TicketAmountUpdated.Remove(this, &CountAdsBonus::LoadTicketView);
    }
}

void CountAdsBonus::CountGemsForX2Plane(int gems) {
    LoadTicketView();
    // 15 gems read "15 x 2 = 30". The saturating sum stops at the int limit instead of overflowing
    // for a huge count.
    if (Text* formula = _textFormula) formula->SetText(Format("{0} x 2 = {1}", gems, SaturatingAdd(gems, gems)));
    if (::Button* button = _btn) button->SetInteractable(gems != 0);
}

void CountAdsBonus::LoadTicketView() { ShowTicketIcon::HideMarks(_ticketIcon, _youTubeIcon); }
