/*
 * Tells the player once that the limit is reached and then takes the button away. The stored flag
 * picks the path in DoAfterLimit, and ClearPref resets it when the saved date is not today's.
 */
#include "events/PlaneBtn.h"

#include <optional>

#include "frame/PopUp.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/timing/DateTime.h"
#include "platform/ui/Button.h"

namespace {

Button* ButtonIn(SceneObject* holder) { return holder ? holder->FindInChildren<Button>(true) : nullptr; }

}  // namespace

void PlaneBtn::DoAfterLimit() {
    if (Prefs::GetInt(kHintShownKey, 0) == 1) {
        if (Button* button = ButtonIn(_btn)) button->Object().SetActive(false);
        return;
    }
    if (PopUp* hint = _hint) {
        hint->Show(Localization::Get(_txtHint));
        StartRoutine(PopUp::CloseSelfAfter(hint, kHintSeconds));
    }
    // Set at once, not after the wait, so a second call within the 5 seconds hides the button
    // immediately.
    Prefs::SetInt(kHintShownKey, 1);
    if (Button* button = ButtonIn(_btn)) button->SetInteractable(false);
    StartRoutine(HideButtonLater());
}

Routine PlaneBtn::HideButtonLater() {
    co_await Seconds{static_cast<float>(kHintSeconds)};
    if (Button* button = ButtonIn(_btn)) button->Object().SetActive(false);
}

void PlaneBtn::ClearPref() {
    // Read before the base call, which could change the stored stamp. A stamp that does not parse
    // leaves the flag alone.
    const std::optional<DateTime> stamp = DateTime::Parse(Prefs::GetString(_btnIdPref + std::string(kDateSuffix)));
    AdsLimit::ClearPref();
    // Every new day starts the count again, and the hint may show again too.
    if (stamp && stamp->Date() != DeviceClock::Now().Date()) Prefs::SetInt(kHintShownKey, 0);
}
