/*
 * Runs a shop card's cool-down against the device clock, so that it goes on while the game is
 * closed. TimerStart saves the end time and a collected flag under keys that end in the timer's
 * id, Init reads them back and resumes an unfinished wait, and OnUpdate refreshes the text until
 * Finish frees the card and raises the event.
 */
#include "services/TimerShopItem.h"

#include <limits>
#include <optional>

#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "services/BtnShopAbstract.h"

namespace {

// Before any cool-down: an end that every clock reading is past.
constexpr DateTime kLongAgo{std::numeric_limits<double>::lowest()};

void ShowButton(BtnShopAbstract* card, bool shown) {
    if (!card || !card->Button()) return;
    card->Button()->Object().SetActive(shown);
}

}  // namespace

std::string TimerShopItem::EndTimeKey() const { return std::string(kEndTimeKey) + _timerId; }
std::string TimerShopItem::CollectedKey() const { return std::string(kCollectedKey) + _timerId; }

void TimerShopItem::Init() {
    // An end that cannot be read counts as none.
    _endTime = DateTime::Parse(Prefs::GetString(EndTimeKey())).value_or(kLongAgo);
    _collected = Prefs::GetInt(CollectedKey()) == 1;
    // Both conditions are needed: a wait that ran out while the game was closed is not resumed,
    // nor is one whose flag was cleared.
    if (_endTime > DeviceClock::Now() && _collected) TimerStart();
}

void TimerShopItem::TimerStart() {
    _isActive = true;
    if (SceneObject* frame = _timerParent.Get()) frame->SetActive(true);
    const DateTime now = DeviceClock::Now();
    // Only a past end is replaced. With a 10-minute cool-down, a fresh start ends in 10 minutes,
    // while a resume 4 minutes later keeps the saved end and has 6 left.
    if (_endTime < now) _endTime = now.AddMinutes(_minutesBeforeFree);
    Prefs::SetString(EndTimeKey(), _endTime.ToString());
    Prefs::SetInt(CollectedKey(), 1);
    ShowButton(_btnShop.Get(), false);
}

bool TimerShopItem::CheckEnableNewReward() const {
    if (_isActive && _endTime > DeviceClock::Now()) return false;
    return _isShopTimer;
}

void TimerShopItem::OnUpdate() {
    if (!_isActive) return;
    const DateTime now = DeviceClock::Now();
    // A clock set back leaves no more than one whole cool-down to wait.
    const DateTime latestEnd = now.AddMinutes(_minutesBeforeFree);
    if (_endTime > latestEnd) {
        _endTime = latestEnd;
        // Saved at once, so that a relaunch does not bring the longer wait back.
        Prefs::SetString(EndTimeKey(), _endTime.ToString());
    }
    const double secondsLeft = _endTime - now;
    if (Text* text = _timerText.Get()) text->SetText(CountdownText(secondsLeft));
    // Finish clears _isActive, so it runs once for each cool-down.
    if (secondsLeft <= 0) Finish();
}

std::string TimerShopItem::CountdownText(double secondsLeft) const {
    // Exactly kShortFormSeconds already takes the short form.
    const bool longForm = secondsLeft > kShortFormSeconds;
    const float seconds = static_cast<float>(secondsLeft);
    const std::string time =
        longForm ? _timeWatcher.CompileTimerString(seconds) : _timeWatcher.CompileTimerStringShort(seconds);
    if (!_isBuilding) return time;
    return Localization::Get("Main/tooltip_addTxtWaitingTimer") + " <color=#05E000>" + time +
           (longForm ? "</color>" : " </color> ");
}

void TimerShopItem::Finish() {
    _isActive = false;
    if (BtnShopAbstract* card = _btnShop.Get()) {
        if (_isShopTimer) ShowButton(card, true);
        if (card->Button()) card->Button()->SetInteractable(true);
        if (SceneObject* frame = _timerParent.Get()) frame->SetActive(false);
    }
    // Cleared before the event is raised: a listener that starts a new cool-down sets the flag to
    // 1, and clearing it afterwards would lose that wait on the next launch.
    Prefs::SetInt(CollectedKey(), 0);
    IsTimerFinished.Raise();
}
