/*
 * Runs a summon from its payment to the last departure. GetReward spawns the characters, starts
 * the timer and puts the view in working mode; the timer's finish event sends the characters away
 * through DisableReward; each departure event reaches TryTurnBtn, which counts factSummoned down
 * and frees the button at zero. The button therefore stays busy past the end of the countdown
 * while characters are still leaving.
 */
#include "services/RewardGetNewChar.h"

#include <algorithm>
#include <string>

#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "economy/Tickets.h"
#include "events/GameEventsByTimerModel.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"
#include "services/JusTimer.h"
#include "services/RewardBoostView.h"

namespace {

CharactersContainer* Roster() {
    InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->CharactersContainer().Get() : nullptr;
}

}  // namespace

// Integer division rounds down, so 7 permanent characters bring 3, while 0 or 1 still bring 1.
int RewardGetNewChar::SummonCount(int permanent) { return std::max(permanent / 2, 1); }

void RewardGetNewChar::OnCreate() { instance = this; }

void RewardGetNewChar::OnEnable() {
    if (EventManager* bus = EventManager::Instance) {
        bus->OnCountPlaybableCharactersChanged.Add(this, &RewardGetNewChar::CountCharsByContainer);
        bus->TicketAmountUpdated.Add(this, &RewardGetNewChar::CheckTicketsAndConnection);
    }
    if (::JusTimer* timer = _jusTimer) timer->IsTimerFinished.Add(this, &RewardGetNewChar::DisableReward);
    CheckTicketsAndConnection();
}

void RewardGetNewChar::OnDisable() {
    if (EventManager* bus = EventManager::Instance) {
        bus->OnCountPlaybableCharactersChanged.Remove(this, &RewardGetNewChar::CountCharsByContainer);
        bus->TicketAmountUpdated.Remove(this, &RewardGetNewChar::CheckTicketsAndConnection);
    }
    if (::JusTimer* timer = _jusTimer) timer->IsTimerFinished.Remove(this, &RewardGetNewChar::DisableReward);
}

void RewardGetNewChar::OnStart() {
    if (!_view->StartScene(*_jusTimer, FIRST_VIEW)) CountCharsByPrefs();
}

void RewardGetNewChar::CountCharsByPrefs() {
    int saved = Prefs::GetInt(CharacterStats::kCharactersCountKey, 0);
    // Each rescue slot has its own counter, under the shared key prefix followed by the slot's
    // index. A main count of 5 with 2 more from the slots gives 7, shown as 3.
    for (int slot = 0; slot < EventsAccessable::kRescueSlots; ++slot) {
        saved += Prefs::GetInt(EventsAccessable::CharacterSavedId + std::to_string(slot), 0);
    }
    _view->UpdateCharCounter(SummonCount(saved));
}

void RewardGetNewChar::CountCharsByContainer() {
    CharactersContainer* roster = Roster();
    RewardSummonView* view = _view;
    if (roster && view) view->UpdateCharCounter(SummonCount(roster->GetCharactersCount(false)));
}

void RewardGetNewChar::GetReward() {
    // Cleared first, so that CheckTicketsAndConnection cannot idle the button once the timer stops
    // while summoned characters remain.
    _isAllGone = false;
    CharactersContainer* roster = Roster();
    factSummoned = SummonCount(roster ? roster->GetCharactersCount(false) : 0);
    if (roster) roster->SpawnCharacter(factSummoned, true, false);
    // Held only for the length of a summon: the turbo waits on the same event for its own
    // characters, and a lasting subscription would count their departures here.
    if (EventManager* bus = EventManager::Instance)
        bus->OnAllAddsCharactersGone.Add(this, &RewardGetNewChar::TryTurnBtn);
    RewardBoostView::MarkFirstRun(FIRST_VIEW);
    _jusTimer->StartTimer();
    _view->WorkingMode();
}

void RewardGetNewChar::DisableReward() {
    if (CharactersContainer* roster = Roster()) roster->FinishTaskAndGoAway(false);
}

void RewardGetNewChar::TryTurnBtn() {
    factSummoned = std::max(factSummoned - 1, 0);
    if (factSummoned > 0) return;
    if (EventManager* bus = EventManager::Instance) {
        bus->OnAllAddsCharactersGone.Remove(this, &RewardGetNewChar::TryTurnBtn);
    }
    _view->IdleMode();
    // During a summon _isAllGone is still false here, so this call only settles the ticket mark;
    // the button was idled just above.
    CheckTicketsAndConnection();
    _isAllGone = true;
    AllCharsReleased.Raise();
}

void RewardGetNewChar::CheckTicketsAndConnection() {
    ::JusTimer* timer = _jusTimer;
    RewardSummonView* view = _view;
    // A free run or a running turbo leaves the view exactly as it is.
    if (!timer || !view || timer->IsFreeTimer || IsTurboActive) return;
    const bool idle = !timer->IsWorking();
    if (Tickets::Amount() > 0 && idle) {
        view->ShowTicketIcon();
    } else {
        view->CloseTicketIcon();
    }
    if (idle && _isAllGone) view->IdleMode();
}
