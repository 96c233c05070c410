#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class Lumberjack;
class NavAgent;

/// Walks the lumberjack on his path-finding agent: a move starts after a wait, and its arrival reaches him.
class LumberMover : public Component {
public:
    void Init(Lumberjack& lumberjack);
    /// Goes to `position` after `waitDuration` seconds (0: the next frame), running or walking.
    void MoveToPoint(Vec3 position, float waitDuration, bool isRunning);

    NavAgent& Agent() const { return *_pathAgent; }

    /// Raised last at each arrival.
    Event<> OnTargetReached;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Arrived(unsigned order);

    Ref<NavAgent> _pathAgent;
    Ref<Lumberjack> _lumberjack;
    Tween _startTween;
    unsigned _order = 0;  // numbers the moves, so that only the latest one arrives
};
