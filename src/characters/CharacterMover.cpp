#include "characters/CharacterMover.h"

#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterEffect.h"
#include "characters/CharacterStats.h"
#include "platform/navigation/NavAgent.h"

namespace {

constexpr float kFreeTurn = 3000;      // degrees a second: turns at once
constexpr float kNoTurn = 0;           // the character's own look-at turns it
constexpr float kArrivalShare = 0.1f;  // metres of arrival distance per unit of relative move speed

}  // namespace

void CharacterMover::OnCreate() { _agent = Object().Find<NavAgent>(); }

void CharacterMover::OnDisable() {
    _waitBeforeMoveTween.Kill();
    ++_order;  // a pending arrival of the current order is not reported
}

void CharacterMover::Init(Character& character, CharacterAnimator& animator) {
    _character = character;
    _animator = animator;
}

void CharacterMover::MoveToPoint(Vec3 position, float waitDuration, bool isRunning) {
    _isMoving = true;
    const int order = ++_order;  // an earlier order no longer reports its arrival
    Agent().SetDestination(position);
    _waitBeforeMoveTween.Kill();
    _waitBeforeMoveTween = After(waitDuration, [this, order, isRunning] {
        if (order != _order) return;
        if (!_animator->IsPlayFinishEventAnimation()) Agent()._turningRate = kFreeTurn;
        _character->OnStartMove.Raise(isRunning ? 1.f : 0.5f);
        // Heard also when the agent got there during the delay, so every order ends in one arrival.
        Agent().WhenArrived(*this, [this, order] {
            if (order == _order) Arrived();
        });
    });
}

void CharacterMover::Arrived() {
    _isMoving = false;
    Agent()._turningRate = kNoTurn;
    ++_order;
    _character->OnReached.Raise();
    _character->OnStopMove.Raise();
    OnTargetReached.Raise();
}

void CharacterMover::ResetPath() {
    _isMoving = false;
    _waitBeforeMoveTween.Kill();
    ++_order;
    if (Character* character = _character.Get()) character->OnStopMove.Raise();
    Agent().SetDestination(Object().Position());
}

void CharacterMover::SetData(CharacterStats& stats, bool isShop) {
    const CharacterEffect* effect = _character.Get() ? _character->Effect.Get() : nullptr;
    const float runningBuff = effect ? effect->RunningSpeedBuff : 1.f;
    const float relativeSpeed = stats.CurrentMoveSpeed / stats._defaultMoveSpeed * runningBuff;
    Agent()._stoppingDistance = _fpsMultiplier * (isShop ? 2.f : 1.f) * (relativeSpeed * kArrivalShare);
}

void CharacterMover::StopFinishEventAnimation() {
    if (_isMoving) Agent()._turningRate = kFreeTurn;
}
