/*
 * Sells the turbo for gems and runs it. GetReward checks the balance, starts the timer, raises the
 * speed factor and spawns extra characters; the timer's finish event restores factor 1 and sends
 * them off, and TurnBtn idles the button once all the expected departures have been reported. The
 * speed goes through the same saved setting as the double-speed boost, so the last writer of the
 * two decides it.
 */
#include "services/RewardGetTurbo.h"

#include <algorithm>

#include "characters/CharactersContainer.h"
#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "frame/AllAnalytics.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "frame/PlayHaptic.h"
#include "platform/storage/Prefs.h"
#include "services/JusTimer.h"
#include "services/RewardX2Speed.h"
#include "services/TurboView.h"
#include "services/TutorList.h"

namespace {

InstanceCollection* Registry() { return InstanceCollection::Instance; }

CharactersContainer* Roster() { return Registry() ? Registry()->CharactersContainer().Get() : nullptr; }

// A missing registry or wallet reads as 0 gems, so a turbo with a positive price is refused.
int Gems() {
    Wallet* wallet = Registry() ? Registry()->Wallet().Get() : nullptr;
    return wallet ? wallet->GetAmount(TypeCurrency::Gems) : 0;
}

}  // namespace

void RewardGetTurbo::OnCreate() { instance = this; }

void RewardGetTurbo::OnEnable() {
    if (::JusTimer* timer = _timer) timer->IsTimerFinished.Add(this, &RewardGetTurbo::DisableReward);
}

void RewardGetTurbo::OnDisable() {
    if (::JusTimer* timer = _timer) timer->IsTimerFinished.Remove(this, &RewardGetTurbo::DisableReward);
}

void RewardGetTurbo::OnStart() {
    // Either flag is enough. A save with the tutorial done but no visibility flag goes through
    // ShowBtn, which writes that flag for later starts.
    if (Prefs::GetInt(TURBO_VISIBLE, 0) == 1 || Prefs::GetInt(TutorList::kTutorialDoneKey, 0) == 1) {
        ShowBtn();
    } else {
        _view->DisableParentTurbo();
    }
    SetPriceText();
    _timer->NormalInit();
}

void RewardGetTurbo::ShowBtn() {
    Prefs::SetInt(TURBO_VISIBLE, 1);
    if (TurboView* view = _view) view->EnableParentTurbo();
}

void RewardGetTurbo::SetPriceText() {
    if (TurboView* view = _view) view->SetPrice(_priceBonus);
}

void RewardGetTurbo::TryShowTutor() {
    if (Prefs::GetInt(TURBO_TUTOR_SHOWED, 0) != 0) return;
    // Saved before the tutor opens, so it is shown once even if the player leaves in the middle of
    // it.
    Prefs::SetInt(TURBO_TUTOR_SHOWED, 1);
    _view->TutorOpen();
}

void RewardGetTurbo::GetReward() {
    // Comes before the balance check, so the first press opens the tutor even when the gems fall
    // short.
    TryShowTutor();
    // A balance equal to the price is enough: at a price of 30, 30 gems pass and 29 bring the
    // pop-up, with nothing started.
    if (Gems() < _priceBonus) {
        _view->ShowPopUp();
        return;
    }
    _timer->StartTimer();
    RewardX2Speed::SetSpeedFactor(kSpeedFactor);
    if (PlayHaptic* haptic = PlayHaptic::instance) haptic->PlayHapticPreset(kHaptic);
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->TurboActivated("true");
    if (CharactersContainer* roster = Roster()) roster->SpawnCharacter(kCharacters, true, false);
    if (EventManager* bus = EventManager::Instance) bus->OnAllAddsCharactersGone.Add(this, &RewardGetTurbo::TurnBtn);
    _summonedChars = kCharacters;
    _view->WorkingMode();
    // Last, once the start check has made sure that they suffice.
    if (Wallet* wallet = Registry() ? Registry()->Wallet().Get() : nullptr) {
        wallet->SubtractAmount(TypeCurrency::Gems, _priceBonus);
    }
}

void RewardGetTurbo::DisableReward() {
    RewardX2Speed::SetSpeedFactor(1);
    if (CharactersContainer* roster = Roster()) roster->FinishTaskAndGoAway(false);
    SetPriceText();
}

void RewardGetTurbo::TurnBtn() {
    _summonedChars = std::max(_summonedChars - 1, 0);
    if (_summonedChars > 0) return;
    // Dropped at zero so that a later summon's departures are not counted here; the next purchase
    // subscribes again.
    if (EventManager* bus = EventManager::Instance) bus->OnAllAddsCharactersGone.Remove(this, &RewardGetTurbo::TurnBtn);
    _view->IdleMode();
}
