/*
 * Delivers a character's backpack to a building through two character events. Continue picks a
 * place around the target and starts the walk; arrival raises OnPutToStorage, and OnUnloaded then
 * empties the backpack and decides what the character does next. Pause drops only the handlers and
 * keeps the target for Continue, while Exit drops both.
 */
#include "characters/UnloadingState.h"

#include "characters/AroundPlacer.h"
#include "characters/Character.h"
#include "characters/CharacterMover.h"
#include "characters/IdleState.h"
#include "economy/BackPack.h"
#include "economy/IBuild.h"

UnloadingState::UnloadingState(Character& character, BackPack& backPack) : _character(character), _backPack(backPack) {}

void UnloadingState::SetUnloadingBuilding(IBuild* target) { _unloadingBuilding = target; }

void UnloadingState::Bind() {
    // Enter and Continue both bind, so old handlers go first; otherwise one event would run its
    // handler twice.
    Unbind();
    _character.OnReached.Add(this, &UnloadingState::ReachedToTarget);
    _character.OnUnloaded.Add(this, &UnloadingState::Unload);
}

void UnloadingState::Unbind() {
    _character.OnReached.Remove(this, &UnloadingState::ReachedToTarget);
    _character.OnUnloaded.Remove(this, &UnloadingState::Unload);
}

void UnloadingState::Enter() { Bind(); }

void UnloadingState::Exit() {
    _unloadingBuilding = nullptr;
    Unbind();
}

void UnloadingState::Pause() { Unbind(); }

Vec3 UnloadingState::Continue(CharacterMover& mover) {
    Bind();
    IBuild* target = _unloadingBuilding.Get();
    AroundPlacer* placer = target ? target->AroundPlacer() : nullptr;
    if (!placer) {
        _character.ChangeState<IdleState>(true);
        return Vec3{0};
    }
    mover.MoveToPoint(placer->GiveNewPosition(), 0.3f, true);
    return placer->CentralLookAtPoint();
}

void UnloadingState::ReachedToTarget() { _character.OnPutToStorage.Raise(); }

void UnloadingState::Unload() {
    // Read before any state change, because Exit clears the field.
    IBuild* target = _unloadingBuilding.Get();
    // Last in, first out, one unit per call, so the target counts every unit.
    while (_backPack.CurrentResourceCount() > 0) _backPack.UnloadResource(target);
    // Checked before the target, so a character that is leaving takes no further task from the
    // building.
    if (_character.IsGoingAway()) {
        _character.FinishTask();
    } else if (target) {
        target->TakeTask(_character);
    } else {
        _character.ChangeState<IdleState>(true);
    }
}
