#include "characters/ForemanMover.h"

#include "characters/Foreman.h"
#include "platform/navigation/NavAgent.h"

namespace {
constexpr float kMovingTurnRate = 3000;  // degrees per second
}  // namespace

void ForemanMover::Init(Foreman& foreman) {
    _foreman = foreman;
    if (!_agent) _agent = Object().Find<NavAgent>();
    _agent->_speed = _moveSpeed;
}

void ForemanMover::Move(Vec3 position, float waitDuration, bool isRunning) {
    // He stands until his walk begins, so that he never glides in his standing pose.
    _agent->_speed = 0;
    _waitTimer.Kill();
    _listening = false;
    const unsigned order = ++_order;
    _agent->SetDestination(position);
    _waitTimer = After(waitDuration, [this, order, isRunning] {
        _agent->_speed = _moveSpeed;
        _agent->_turningRate = kMovingTurnRate;
        _foreman->OnStartMove.Raise(isRunning ? 2 : 1);
        _listening = true;
        // Heard also when he has arrived before the start, and never for a move replaced meanwhile.
        _agent->WhenArrived(*this, [this, order] { Arrived(order); });
    });
}

void ForemanMover::ResetPath() {
    _agent->_speed = 0;
    _agent->Stop();
    _waitTimer.Kill();
    _listening = false;
    _foreman->OnStopMove.Raise();
}

void ForemanMover::Arrived(unsigned order) {
    if (!_listening || order != _order) return;
    _listening = false;
    _agent->_speed = 0;
    _agent->_turningRate = 0;
    _foreman->OnReached.Raise();
    _foreman->OnStopMove.Raise();
    OnReached.Raise();
}
