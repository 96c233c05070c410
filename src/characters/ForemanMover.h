#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Foreman;
class NavAgent;

/// Walks the foreman on the path-finding agent: a move starts after a wait, and its arrival reaches the foreman.
class ForemanMover : public Component {
public:
    // Set on the template; the agent of the object when left empty.
    Ref<NavAgent> _agent;
    float _moveSpeed = 1;  // the agent's top speed while moving, metres per second

    void Init(Foreman& foreman);
    /// Goes to `position` after `waitDuration` seconds, running or walking.
    void Move(Vec3 position, float waitDuration, bool isRunning);
    /// Stops where he stands.
    void ResetPath();
    float MoveSpeed() const { return _moveSpeed; }

    /// Raised at each arrival, after the foreman's own reached and stop events.
    Event<> OnReached;

private:
    void Arrived(unsigned order);

    Ref<Foreman> _foreman;
    Tween _waitTimer;
    unsigned _order = 0;      // numbers the moves, so that only the latest one arrives
    bool _listening = false;  // the latest move has started and not been stopped
};
