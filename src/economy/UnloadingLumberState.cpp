#include "economy/UnloadingLumberState.h"

#include "characters/AroundPlacer.h"
#include "economy/BackPack.h"
#include "economy/IBuild.h"
#include "economy/Lumberjack.h"

namespace {
constexpr float kRestDelay = 1;  // seconds from the last unit put in to the walk back, unless a trip comes first
}  // namespace

UnloadingLumberState::UnloadingLumberState(Lumberjack& lumberjack, BackPack& backPack)
    : _lumberjack(lumberjack), _backPack(backPack) {}

void UnloadingLumberState::SetUnloadingBuilding(IBuild& building) {
    _unloadingBuilding = &building;
    if (AroundPlacer* ring = building.AroundPlacer())
        _lumberjack.SetLookAtTargetPosition(ring->CentralLookAtPoint(), false);
}

void UnloadingLumberState::Enter() {
    Exit();  // a second enter without an exit binds once
    _lumberjack.OnReached.Add(this, &UnloadingLumberState::Arrived);
    _lumberjack.OnUnloaded.Add(this, &UnloadingLumberState::Unloaded);
}

void UnloadingLumberState::Exit() {
    _lumberjack.OnReached.Remove(this, &UnloadingLumberState::Arrived);
    _lumberjack.OnUnloaded.Remove(this, &UnloadingLumberState::Unloaded);
}

void UnloadingLumberState::Arrived() { _lumberjack.OnPutToStorage.Raise(); }

void UnloadingLumberState::Unloaded() {
    IBuild* building = _unloadingBuilding;
    // Last in, first out; without a building the units are dropped, as the backpack does.
    while (_backPack.CurrentResourceCount() > 0) _backPack.UnloadResource(building);
    _lumberjack.GoIdle(false, true, kRestDelay);
    _lumberjack.GiveNewTask();
}
