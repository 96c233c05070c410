#include "characters/StateSwitcher.h"

#include "characters/BaseState.h"
#include "characters/FightState.h"
#include "characters/Fighter.h"
#include "characters/GoToFinalPortalState.h"
#include "characters/HealOnBonfireState.h"
#include "characters/ImprisonedState.h"
#include "events/EventBaseState.h"

namespace {

template <class Kind>
bool Is(const BaseState& state) {
    return dynamic_cast<const Kind*>(&state) != nullptr;
}

}  // namespace

StateSwitcher::StateSwitcher(BaseState* initial, Fighter* owner) : _current(initial) {
    if (_current) _current->Enter();
    _owner = owner;
}

void StateSwitcher::ChangeState(BaseState& state, bool exitFromPrevious) {
    if (Fighter* owner = _owner.Get()) {
        // At the bonfire and in a fight nothing else may take the owner; a captive, an event or the final run still
        // lets the safe zone heal it.
        const bool busy = Is<HealOnBonfireState>(state) || Is<FightState>(state);
        const bool engaged = Is<ImprisonedState>(state) || Is<EventBaseState>(state) || Is<GoToFinalPortalState>(state);
        owner->IsEnableToHealOnSafeZone = !busy;
        owner->IsEnableToStartEvent = !busy && !engaged;
    }
    if (exitFromPrevious && _current) _current->Exit();
    _current = &state;
    _current->Enter();
}
