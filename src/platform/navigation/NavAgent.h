#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/navigation/RootMotionReceiver.h"
#include "platform/scene/Component.h"

/// Walks its object along the paths of a navigation mesh. Either its own speed moves it, or the root motion that the
/// animator hands it does (then it only steers, turns and keeps to the path). No step goes past the end of the path.
/// Agents do not avoid each other and may stand on one point.
///
/// Every move order ends in exactly one arrival: where it reaches the point, at the reachable point nearest to it when
/// the point cannot be reached, and also when it already stands there. An arrival never comes in the frame of its
/// order, so a listener added after the order in that frame hears it. A new order replaces the old one, which then
/// never arrives; `Stop`, or disabling or hiding the agent, ends an order without arrival.
class NavAgent : public Component, public RootMotionReceiver {
public:
    // Set by the scene; they may change at any time.
    float _speed = 3.5f;             // metres per second, when its own speed moves it
    float _acceleration = 20;        // metres per second squared; 0 reaches the speed at once
    float _turningRate = 3000;       // degrees per second; 0 never turns it
    float _stoppingDistance = 0;     // metres from the end of the path that count as arrived
    float _slowDownDistance = 0.6f;  // metres before the end over which it brakes
    std::uint32_t _graphMask = 1;    // picks its mesh, see `Navigation`
    bool _movedByRootMotion = false;
    /// With no order, the clips' root motion carries the object over the mesh (a scripted walk, a leap).
    bool _driftWithoutOrder = false;

    /// Raised once for each order, at its arrival.
    Event<> OnArrived;

    ~NavAgent() override;

    /// A move order. It also takes back a stop.
    void SetDestination(Vec3 point);
    Vec3 Destination() const { return _destination; }
    /// Calls `call` once when the current order arrives, or in the next step when it has arrived already; never for
    /// an order that is replaced or stopped first, nor once `owner` is gone.
    void WhenArrived(const Tracked& owner, std::function<void()> call);
    /// Ends the order where it stands, without arrival.
    void Stop();
    bool IsStopped() const { return _stopped; }
    /// From a move order until its arrival or a stop.
    bool HasPath() const { return _ordered; }
    /// Whether the current order has arrived; false after a stop or a new order.
    bool HasArrived() const { return _arrived; }
    /// The corners still ahead, the last being where it will arrive.
    const std::vector<Vec3>& Corners() const { return _corners; }
    float RemainingDistance() const;
    /// 1 while under way, falling to 0 over the last `_slowDownDistance` of the path; the animator may brake by it.
    float SlowDownMultiplier() const;
    /// Metres per second in its last step.
    float CurrentSpeed() const { return _currentSpeed; }
    /// The path to a random reachable point on its mesh up to `length` metres from `from`; see `Navigation`.
    void RandomPath(Vec3 from, float length, std::function<void(const std::vector<Vec3>&)> done);

    void TakeRootMotion(Vec3 worldDelta, Quat turn) override;
    /// One step of `seconds`; called by the navigation step.
    void Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Plan();
    void Walk(float distance, float seconds);
    /// Without an order, a clip's own motion carries the object, kept on the mesh.
    void Drift(Vec3 motion);
    void Turn(Vec3 direction, float seconds);
    void Arrive();
    float Measure() const;

    struct Waiter {
        Life owner;
        std::function<void()> call;
    };

    Vec3 _destination{0};
    std::vector<Vec3> _corners;
    std::vector<Waiter> _waiters;
    Vec3 _rootMotion{0};
    Vec3 _placed{0};   // where its last step left it, to notice when something else moved it
    Vec3 _heading{0};  // the way it last turned toward, and the rotation that faces it
    Quat _headingRotation = kNoRotation;
    Quat _turnedTo = kNoRotation;  // its rotation when it last finished turning
    float _remaining = 0;          // metres along the corners
    std::int64_t _orderFrame = -1;
    std::uint32_t _plannedMask = 0;
    float _currentSpeed = 0;
    bool _ordered = false;
    bool _planned = false;
    bool _arrived = false;
    bool _stopped = false;
    bool _listed = false;
};
