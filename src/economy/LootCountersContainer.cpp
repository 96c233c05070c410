/*
 * Toggles a group of hidable counters between held open and hidden, and runs the one-time hint on
 * the toggle button. Until the hint is answered, changes of five wallet balances are listened to
 * from the start; the first one on a late enough day drops the subscriptions and starts the hint.
 * The next tap ends it, restores the button and stores the answer.
 */
#include "economy/LootCountersContainer.h"

#include "economy/HidableLootCounter.h"
#include "economy/Wallet.h"
#include "frame/DayNightModel.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kTutorColorSeconds = 0.3f;
// The hint waits for this day.
constexpr int kTutorDay = 3;

Wallet* TheWallet() {
    InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->Wallet().Get() : nullptr;
}

}  // namespace

bool LootCountersContainer::IsTutorComplete() const { return Prefs::GetInt(kTutorCompleteKey) == 1; }

bool LootCountersContainer::EnableToStartTutor() const {
    // True from a stored day count of 3 on: 2 > 2 fails, 3 > 2 passes.
    return Prefs::GetInt(DayNightModel::kDaysCounterKey) > kTutorDay - 1;
}

void LootCountersContainer::Subscribe(bool add) {
    Wallet* wallet = TheWallet();
    if (!wallet) return;
    for (Event<int>* changed :
         {&wallet->OnEnergyAmountChanged, &wallet->OnPillsAmountChanged, &wallet->OnPotionsAmountChanged,
          &wallet->OnRunesAmountChanged, &wallet->OnScrollsAmountChanged}) {
        if (add) {
            changed->Add(this, &LootCountersContainer::ActivateTutor);
        } else {
            changed->Remove(this, &LootCountersContainer::ActivateTutor);
        }
    }
}

void LootCountersContainer::OnStart() {
    // Kept before the hint can paint over it; SetButtonColor gives both ends of the gradient one
    // colour.
    if (_button) _defaultButtonBottom = _button->_style.bottom;
    if (!IsTutorComplete()) Subscribe(true);
    for (const Ref<HidableLootCounter>& counter : _lootCounters) counter->Init(_showDuration, _fadeDuration);
}

void LootCountersContainer::SetButtonColor(Color color) {
    _button->_style.top = color;
    _button->_style.bottom = color;
}

void LootCountersContainer::ActivateTutor(int /*count*/) {
    // Too early a day leaves the subscriptions in place, so a later change tries again.
    if (!EnableToStartTutor()) return;
    Subscribe(false);
    if (_isShowing) {
        // Closed first, so that the tap which answers the hint opens the counters instead of
        // hiding them.
        for (const Ref<HidableLootCounter>& counter : _lootCounters) counter->Hide();
        _isShowing = false;
    }
    _isTutorActive = true;
    _buttonTooltip->SetActive(true);
    _tutorCursor->SetActive(true);
    _buttonText->Object().SetActive(true);
    // Copied by value: the tween overwrites the button's style at its steps, and reading it back
    // there would shift the starting colour.
    const Color from = _button->_style.top;
    const Color to = _tutorButtonColor;
    Tweens::Value(_button->Object(), 0, 1, kTutorColorSeconds,
                  [this, from, to](float share) { SetButtonColor(Lerp(from, to, share)); });
}

void LootCountersContainer::ShowAllCounters() {
    // Flipped before the loop, so the loop already acts on the new state.
    _isShowing = !_isShowing;
    for (const Ref<HidableLootCounter>& counter : _lootCounters) {
        if (_isShowing) {
            counter->ShowPermanently();
        } else {
            counter->Hide();
        }
    }
    if (!_isTutorActive) return;
    _isTutorActive = false;
    _buttonTooltip->SetActive(false);
    _tutorCursor->SetActive(false);
    _buttonText->Object().SetActive(false);
    // A colour tween still running would paint over the face restored below.
    Tweens::KillAllOf(_button->Object());
    // Back to its own face, the gradient included.
    _button->_style.top = _defaultButtonColor;
    _button->_style.bottom = _defaultButtonBottom;
    // Stored at the tap and not when the hint appears, so a hint left unanswered can come again in
    // the next session.
    Prefs::SetInt(kTutorCompleteKey, 1);
}
