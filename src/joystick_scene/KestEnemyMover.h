#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

class KestEnemy;
class KestEnemyAnimator;
class NavAgent;

/// Draws the length of a wander walk and asks the path search for a random path of it.
class PathCalculator {
public:
    /// The search length is drawn in thousandths of a metre, from `_minPath` up to but without `_maxPath`.
    static constexpr float kUnitsPerMetre = 1000;

    explicit PathCalculator(NavAgent& pathSearch);

    int _minPath = 10000;
    int _maxPath = 20000;

    void CalculatePoint(Vec3 startPoint, std::function<void(const std::vector<Vec3>&)> onCalculate);

private:
    Ref<NavAgent> _pathSearch;
};

/// Walks a joystick-scene enemy: random walks round the point where it was spawned with a wait after each, and the
/// chase whose destination its follower moves.
class KestEnemyMover : public Component {
public:
    // Set by the scene.
    Ref<NavAgent> _agent;

    void Init(KestEnemyAnimator& animator, KestEnemy& enemy);
    void MoveToRandomPoint();
    void MoveToPoint(Vec3 point, bool isRunning);
    /// The random path is ready: the walk goes to its end; a path without points leaves the enemy standing.
    void MoveToPoint(const std::vector<Vec3>& path);
    void SetDestination(Vec3 point);
    void ResetPath();
    void StopMoving(bool isDead);
    void Reached();
    /// Only an idle enemy waits and then walks on; whether it does.
    bool WaitOnIdlePoint();
    void SetSpawnPoint(Vec3 point) { _startPoint = point; }

    Vec3 StartPoint() const { return _startPoint; }
    bool IsWaiting() const { return _wait.IsRunning(); }

private:
    Routine WaitThenWander();
    void ListenForArrival();
    void StopListening();

    Ref<KestEnemy> _enemy;
    Ref<KestEnemyAnimator> _animator;
    std::unique_ptr<PathCalculator> _pathCalculator;
    RoutineHandle _wait;
    Vec3 _startPoint{0};
};
