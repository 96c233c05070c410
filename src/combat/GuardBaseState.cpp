/*
 * Remembers the wait point when the event starts and runs the character there, then or on a later
 * continue, with the same start delay. Continuing also hands back the point to look at.
 */
#include "combat/GuardBaseState.h"

#include "characters/Character.h"
#include "characters/CharacterMover.h"

namespace {

constexpr float kStartDelay = 0.3f;

}  // namespace

GuardBaseState::GuardBaseState(CharacterMover& mover, Character& character) : _mover(mover), _character(character) {}

void GuardBaseState::InitEvent(Vec3 waitPoint, bool startMove) {
    WaitPosition = waitPoint;
    if (startMove) _mover.MoveToPoint(WaitPosition, kStartDelay, true);
}

Vec3 GuardBaseState::Continue(CharacterMover& mover) {
    mover.MoveToPoint(WaitPosition, kStartDelay, true);
    // The guard keeps facing where it faced before it was interrupted.
    return _character.LookAtPoint();
}
