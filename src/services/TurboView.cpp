/*
 * Keeps the turbo button and the two other boosts locked against each other by listening, while
 * the view is enabled, to the wallet and to the boosts' timers. Timer events lead to
 * DefineStateTurboAndAdsButtons, which reads the timers afresh. EnableButton can only unlock and
 * DisableButton only lock, so the code that settles the state picks between them. The summon is
 * unlocked separately, by SmnBtnEnable.
 */
#include "services/TurboView.h"

#include <string>

#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "frame/PopUp.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/JusTimer.h"
#include "services/OpenCloseTutor.h"
#include "services/RewardBoostView.h"
#include "services/RewardGetNewChar.h"
#include "services/RewardGetTurbo.h"
#include "services/RewardX2Speed.h"

namespace {

Wallet* TheWallet() {
    InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->Wallet().Get() : nullptr;
}

bool Runs(JusTimer* timer) { return timer && timer->IsWorking(); }

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object) target->SetActive(shown);
}

}  // namespace

void TurboView::OnEnable() {
    // Copied before the wallet is followed, so that a gem change is compared with the turbo's own
    // price and not with the initial 0.
    if (RewardGetTurbo* turbo = _turbo) PriceButton = turbo->Price();
    Follow(true);
}

void TurboView::OnDisable() { Follow(false); }

void TurboView::OnStart() { DefineStateTurboAndAdsButtons(); }

// Adds and removes through one list of links, so that what OnEnable subscribes is exactly what
// OnDisable takes back.
void TurboView::Follow(bool follow) {
    auto link = [this, follow](auto& event, auto method) {
        if (follow) {
            event.Add(this, method);
        } else {
            event.Remove(this, method);
        }
    };
    if (Wallet* wallet = TheWallet()) link(wallet->OnGemsAmountChanged, &TurboView::EnableButton);
    if (RewardX2Speed* x2 = _x2Btn) {
        link(x2->JusTimer()->IsTimerStarted, &TurboView::DefineStateTurboAndAdsButtons);
        link(x2->JusTimer()->IsTimerFinished, &TurboView::DefineStateTurboAndAdsButtons);
    }
    if (RewardGetNewChar* summon = _smnBtn) {
        link(summon->JusTimer()->IsTimerStarted, &TurboView::DefineStateTurboAndAdsButtons);
        // The summon counts as over when its characters are released, not when its timer ends.
        link(summon->AllCharsReleased, &TurboView::SmnBtnEnable);
    }
    if (RewardGetTurbo* turbo = _turbo) {
        link(turbo->JusTimer()->IsTimerStarted, &TurboView::DefineStateTurboAndAdsButtons);
        link(turbo->JusTimer()->IsTimerFinished, &TurboView::DefineStateTurboAndAdsButtons);
    }
}

bool TurboView::AnyTimerRuns() const {
    return Runs(_x2Btn->JusTimer()) || Runs(_smnBtn->JusTimer()) || Runs(_turbo->JusTimer());
}

bool TurboView::GemsSuffice() const {
    Wallet* wallet = TheWallet();
    // Without a wallet the gems never suffice. At a price of 50, a balance of 50 passes and 49
    // does not.
    return wallet && wallet->GetAmount(TypeCurrency::Gems) >= PriceButton;
}

void TurboView::DefineStateTurboAndAdsButtons() {
    RewardX2Speed& x2 = *_x2Btn;
    RewardGetNewChar& summon = *_smnBtn;
    // A running turbo may still reach the last line below, but EnableButton tests the timers again
    // and leaves the button locked.
    if (Runs(_turbo->JusTimer())) {
        x2.IsTurboActive = true;
        summon.IsTurboActive = true;
        x2.View()->DisableButton();
        summon.View()->DisableButton();
        DisableButton();
    } else if (!Runs(x2.JusTimer())) {
        x2.IsTurboActive = false;
        x2.CheckTicketsAndConnection();
    }
    if (Runs(x2.JusTimer()) || Runs(summon.JusTimer()) || !GemsSuffice()) {
        DisableButton();
        return;
    }
    if (_turbo->SummonedChars() == 0 && summon._isAllGone) EnableButton(0);
}

// The amount is ignored and read from the wallet instead; the parameter is there to fit the
// wallet's event, and direct callers pass 0.
void TurboView::EnableButton(int /*gems*/) {
    if (GemsSuffice() && !AnyTimerRuns()) _button->SetInteractable(true);
}

void TurboView::WorkingMode() {
    DisableButton();
    Show(_prevewTimer, false);
    Show(_skillName, false);
    Show(_priceIcon, false);
    Show(_activeTimer, true);
    // Cleared before the state is settled, which needs this flag to press the turbo button back
    // into use.
    _smnBtn->_isAllGone = false;
    DefineStateTurboAndAdsButtons();
}

void TurboView::IdleMode() {
    EnableButton(0);
    Show(_prevewTimer, true);
    Show(_skillName, true);
    Show(_priceIcon, true);
    Show(_activeTimer, false);
    DefineStateTurboAndAdsButtons();
    SmnBtnEnable();
}

void TurboView::SmnBtnEnable() {
    RewardGetNewChar& summon = *_smnBtn;
    // While the summon's own timer runs both flags keep their values. Otherwise they are set
    // before the check is called, so that it finds the turbo already over.
    if (!Runs(summon.JusTimer())) {
        summon.IsTurboActive = false;
        summon._isAllGone = true;
        summon.CheckTicketsAndConnection();
    }
    EnableButton(0);
    DefineStateTurboAndAdsButtons();
}

void TurboView::TutorOpen() {
    if (OpenCloseTutor* window = _tutorWindow) window->Open();
}

void TurboView::SetPrice(int value) {
    if (Text* price = _price) price->SetText(std::to_string(value));
}

void TurboView::DisableButton() {
    if (Button* button = _button) button->SetInteractable(false);
}

void TurboView::EnableParentTurbo() { Show(_parentTurbo, true); }
void TurboView::DisableParentTurbo() { Show(_parentTurbo, false); }

void TurboView::ShowPopUp() {
    PopUp* popUp = _popUp;
    if (!popUp) return;
    popUp->Show(Localization::Get(kNotEnoughGemsKey));
    StartRoutine(PopUp::CloseSelfAfter(_popUp, kMessageSeconds));
}
