#include "economy/LumberMover.h"

#include "economy/Lumberjack.h"
#include "platform/navigation/NavAgent.h"

namespace {
constexpr float kMovingTurnRate = 3000;  // degrees per second: turns along the path at once
}  // namespace

void LumberMover::OnCreate() { _pathAgent = Object().Find<NavAgent>(); }

void LumberMover::OnDisable() {
    _startTween.Kill();
    ++_order;  // a pending arrival is no longer heard
}

void LumberMover::Init(Lumberjack& lumberjack) { _lumberjack = lumberjack; }

void LumberMover::MoveToPoint(Vec3 position, float waitDuration, bool isRunning) {
    _startTween.Kill();
    const unsigned order = ++_order;
    Agent().SetDestination(position);
    _startTween = After(waitDuration, [this, order, isRunning] {
        if (order != _order) return;
        Agent()._turningRate = kMovingTurnRate;
        _lumberjack->OnStartMove.Raise(isRunning ? 1.f : 0.5f);
        // Heard also when he got there during the wait, so that every move ends in one arrival.
        Agent().WhenArrived(*this, [this, order] { Arrived(order); });
    });
}

void LumberMover::Arrived(unsigned order) {
    if (order != _order) return;
    ++_order;
    Agent()._turningRate = 0;
    Lumberjack& lumberjack = *_lumberjack;
    lumberjack.OnReached.Raise();
    lumberjack.OnStopMove.Raise();
    OnTargetReached.Raise();
}
