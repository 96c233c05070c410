/*
 * Keeps the button's label in line with the ticket balance and its overlay in line with the day's
 * count of uses.
 */
#include "events/PetAdsBtn.h"

#include "economy/Tickets.h"
#include "frame/EventManager.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "services/ShowTicketIcon.h"

namespace {

constexpr const char* kWatchText = "Shop/Btn_watch_ad_and_get";
constexpr const char* kTapText = "Main/tapToGet";

}  // namespace

void PetAdsBtn::TextUpdate() {
    if (Text* label = _txt) label->SetKey(Prefs::GetInt(Tickets::kTicketsKey, 0) <= 0 ? kWatchText : kTapText);
    ShowTicketIcon::HideMarks(_iconTicket, _youTubeIcon);
}

void PetAdsBtn::DoAfterLimit() {
    if (SceneObject* overlay = _operLapWindow) overlay->SetActive(true);
    StampNow();
}

void PetAdsBtn::OnEnable() {
    if (EventManager* bus = EventManager::Instance) bus->TicketAmountUpdated.Add(this, &PetAdsBtn::TextUpdate);
    // Tickets may have changed while the button was disabled and not listening, so the label is
    // set once by hand.
    TextUpdate();
    // Shown again on a later day, the button is free once more.
    Load();
    ClearPref();
    // Comes after the load and the clearing because it goes by the count: with a limit of 3, a
    // count of 2 leaves the button open and 3 covers it.
    if (SceneObject* overlay = _operLapWindow) overlay->SetActive(_counter >= _limitWatch);
}

void PetAdsBtn::OnDisable() {
    if (EventManager* bus = EventManager::Instance) bus->TicketAmountUpdated.Remove(this, &PetAdsBtn::TextUpdate);
    AdsLimit::OnDisable();
}
