/*
 * Runs the double-speed boost. GetReward starts the timer, stores the factor and sets the button
 * working; the timer's finish event reaches DisableReward, which stores factor 1 and idles the
 * button. The factor lives in the saved settings and would survive a scene change, so OnStart
 * resets it unless StartScene returns true.
 */
#include "services/RewardX2Speed.h"

#include "characters/CharacterStats.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "services/JusTimer.h"
#include "services/RewardBoostView.h"

void RewardX2Speed::SetSpeedFactor(int factor) {
    // Saved before the stats are told, because the call below carries no factor. Without a
    // registry the saved value still changes.
    Prefs::SetInt(CharacterStats::kBoostSpeedKey, factor);
    InstanceCollection* registry = InstanceCollection::Instance;
    if (CharacterStats* stats = registry ? registry->CharacterStats().Get() : nullptr) stats->X2BoostEnableDisable();
}

void RewardX2Speed::OnEnable() {
    if (EventManager* bus = EventManager::Instance) {
        bus->TicketAmountUpdated.Add(this, &RewardX2Speed::CheckTicketsAndConnection);
    }
    CheckTicketsAndConnection();
    if (::JusTimer* timer = _jusTimer) timer->IsTimerFinished.Add(this, &RewardX2Speed::DisableReward);
}

void RewardX2Speed::OnDisable() {
    if (EventManager* bus = EventManager::Instance) {
        bus->TicketAmountUpdated.Remove(this, &RewardX2Speed::CheckTicketsAndConnection);
    }
    if (::JusTimer* timer = _jusTimer) timer->IsTimerFinished.Remove(this, &RewardX2Speed::DisableReward);
}

void RewardX2Speed::OnStart() {
    // A boost does not outlast its scene.
    if (!_view->StartScene(*_jusTimer, FIRST_VIEW)) DisableReward();
}

void RewardX2Speed::GetReward() {
    _jusTimer->StartTimer();
    SetSpeedFactor(kSpeedFactor);
    RewardBoostView::MarkFirstRun(FIRST_VIEW);
    _view->WorkingMode();
}

void RewardX2Speed::DisableReward() {
    SetSpeedFactor(1);
    // Called directly because the check below returns early during a free run or a turbo and would
    // leave the button working.
    _view->IdleMode();
    CheckTicketsAndConnection();
}

void RewardX2Speed::CheckTicketsAndConnection() {
    ::JusTimer* timer = _jusTimer;
    if (!timer || timer->IsFreeTimer || IsTurboActive) return;
    RewardX2View* view = _view;
    if (!view) return;
    if (!timer->IsWorking()) view->IdleMode();
    view->CloseNoConnectIcon();
}
