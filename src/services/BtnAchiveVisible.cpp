/*
 * Keeps two things revealed across sessions, the button and the balance, each under its own
 * preference key. The start restores both from those keys. Revealing the button reveals the
 * balance too, while the balance can also come alone, from the first gem event after a short
 * delay. Hiding writes no key, so it never undoes a stored reveal.
 */
#include "services/BtnAchiveVisible.h"

#include "frame/EventManager.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "services/TutorList.h"

namespace {

// Seconds after the button is shown before a gem event may reveal the balance.
constexpr float kBalanceDelay = 1;

}  // namespace

void BtnAchiveVisible::OnStart() {
    // A finished tutorial always leaves the button revealed, however the tutorial came to its end.
    const bool revealed = Prefs::GetInt(_adsBtnId, 0) != 0 || Prefs::GetInt(TutorList::kTutorialDoneKey, 0) == 1;
    if (revealed) {
        ShowAchiveBtn();
    } else {
        HideAchiveBtn();
    }
    // Read after the button's branch on purpose: ShowAchiveBtn has just written this key, so a
    // revealed button always ends up with its balance shown.
    if (Prefs::GetInt(BalanceKey(), 0) != 0) {
        ShowBalance();
    } else {
        HideBalance();
    }
}

void BtnAchiveVisible::OnEnable() { StartRoutine(RevealBalanceLater()); }

void BtnAchiveVisible::OnDisable() {
    if (EventManager* bus = EventManager::Instance) bus->OnGemCollected.Remove(this, &BtnAchiveVisible::ShowBalance);
}

Routine BtnAchiveVisible::RevealBalanceLater() {
    co_await Seconds{kBalanceDelay};
    // The key is read after the wait, so a balance revealed in the meantime needs no listener.
    if (Prefs::GetInt(BalanceKey(), 0) != 0) {
        ShowBalance();
    } else if (EventManager* bus = EventManager::Instance) {
        bus->OnGemCollected.Add(this, &BtnAchiveVisible::ShowBalance);
    }
}

void BtnAchiveVisible::ShowAchiveBtn() {
    Prefs::SetInt(_adsBtnId, 1);
    if (::Button* button = _button) button->Object().SetActive(true);
    ShowBalance();
}

void BtnAchiveVisible::HideAchiveBtn() {
    if (::Button* button = _button) button->Object().SetActive(false);
}

void BtnAchiveVisible::ShowBalance(int /*gems*/) {
    Prefs::SetInt(BalanceKey(), 1);
    if (SceneObject* balance = _balance) balance->SetActive(true);
}

void BtnAchiveVisible::HideBalance() {
    if (SceneObject* balance = _balance) balance->SetActive(false);
}
