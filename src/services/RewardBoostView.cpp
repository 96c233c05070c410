/*
 * Switches the parts of a boost button on and off for each mode and picks the timer's starting
 * length. StartScene reads the first-use key and sets timer and face together, while MarkFirstRun
 * later clears that key. Each mode touches only the parts it names, so the others keep the state
 * the previous mode left.
 */
#include "services/RewardBoostView.h"

#include <string>

#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/JusTimer.h"

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object) target->SetActive(shown);
}

}  // namespace

bool RewardBoostView::StartScene(JusTimer& timer, const char* firstViewKey) {
    // The key is only read here, so a scene started again before any run still offers the free
    // use.
    if (Prefs::GetInt(firstViewKey, 1) == 1) {
        timer.SetFreeTimer();
        FirstView();
        return true;
    }
    timer.NormalInit();
    IdleMode();
    return false;
}

void RewardBoostView::MarkFirstRun(const char* firstViewKey) {
    // Writes only while the key still reads 1, which makes calls on later runs harmless repeats.
    if (Prefs::GetInt(firstViewKey, 1) == 1) Prefs::SetInt(firstViewKey, 0);
}

void RewardBoostView::SetInteractable(bool interactable) {
    if (Button* button = _button) button->SetInteractable(interactable);
}

void RewardBoostView::FirstView() {
    SetInteractable(true);
    // SetFreeTimer does not rewrite the preview, so the length it shows is hidden here.
    Show(_prevewTimer, false);
    Show(_priceAds, false);
    Show(_freeIcon, true);
}

// Leaves the no-connection mark as it is; WorkingMode or CloseNoConnectIcon takes it down.
void RewardBoostView::IdleMode() {
    SetInteractable(true);
    Show(_skillName, true);
    Show(_prevewTimer, true);
    Show(_activeTimer, false);
    Show(_priceAds, false);
    Show(_freeIcon, false);
    Show(_priceTickets, false);
}

void RewardBoostView::WorkingMode() {
    SetInteractable(false);
    Show(_skillName, false);
    Show(_prevewTimer, false);
    Show(_activeTimer, true);
    Show(_priceAds, false);
    Show(_freeIcon, false);
    Show(_priceTickets, false);
    Show(_noConnectIcon, false);
}

// Changes marks only: the button, the name and both timers stay as they were.
void RewardBoostView::SetNoAdsView() {
    Show(_priceAds, false);
    Show(_freeIcon, false);
    Show(_priceTickets, false);
}

void RewardBoostView::CloseTicketIcon() { Show(_priceTickets, false); }
void RewardBoostView::ShowNoConnectIcon() { Show(_noConnectIcon, true); }
void RewardBoostView::CloseNoConnectIcon() { Show(_noConnectIcon, false); }
void RewardBoostView::DisableButton() { SetInteractable(false); }

// Adds the ticket mark without hiding the video or free marks.
void RewardSummonView::ShowTicketIcon() { Show(_priceTickets, true); }

void RewardSummonView::UpdateCharCounter(int summonedChars) {
    if (Text* text = _counterChars) text->SetText("+" + std::to_string(summonedChars));
}
