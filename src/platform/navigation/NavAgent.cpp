/*
 * Walks an object along the corners of a mesh path, one step per call of Advance. An order only
 * notes its goal; the next step plans the corners, walking uses them up from the front, and the
 * arrival is told in a later frame, first to the event and then to the waiters. The position a
 * step leaves behind is kept, so that the following step notices a move from elsewhere and plans
 * again. Corners and distances lie on the ground plane, and the object keeps its own height.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/core/Errors.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/timing/Time.h"

namespace {

constexpr float kMoved = 1e-3f;         // metres: farther than this from its last step, something else moved it
// Braking alone would shrink each step with the distance left, so the end would only be
// approached. At 3.5 m/s the floor is 0.35 m/s.
constexpr float kLeastSlowDown = 0.1f;  // the share of its speed that it keeps while braking, so that it arrives
constexpr float kDriftReach = 0.5f;     // metres: how far a drift may be pulled back onto the mesh

}  // namespace

NavAgent::~NavAgent() {
    if (_listed) NavigationWorld::RemoveAgent(*this);
}

void NavAgent::OnEnable() {
    if (!_listed) NavigationWorld::AddAgent(*this);
    _listed = true;
}

void NavAgent::OnDisable() {
    if (_listed) NavigationWorld::RemoveAgent(*this);
    _listed = false;
    // Like a pooled object, an agent that comes back starts afresh: the order it had is dropped without arrival.
    const bool stopped = _stopped;
    // Stop also marks the agent as stopped, so the earlier mark is put back: disabling a walking
    // agent does not turn it into a stopped one.
    Stop();
    _stopped = stopped;
}

// No path is searched here, so several orders before one step cost one search. The current speed
// is kept, and an agent redirected while walking does not start from rest.
void NavAgent::SetDestination(Vec3 point) {
    _destination = point;
    _remaining = Distance(Flat(Object().Position()), Flat(point));  // until the path is planned
    _orderFrame = Time::Frame();
    _ordered = true;
    _planned = false;
    _arrived = false;
    _stopped = false;
    _corners.clear();
    _waiters.clear();
}

void NavAgent::WhenArrived(const Tracked& owner, std::function<void()> call) {
    // _arrived stays set after the arrival, so a late waiter is taken in and a following Advance
    // calls it.
    if (!_ordered && !_arrived) return;  // no order: nothing will arrive
    _waiters.push_back({owner.GetLife(), std::move(call)});
}

void NavAgent::Stop() {
    _ordered = false;
    _planned = false;
    _arrived = false;
    _stopped = true;
    _corners.clear();
    _waiters.clear();
    _currentSpeed = 0;
}

float NavAgent::RemainingDistance() const { return _ordered ? _remaining : 0; }

float NavAgent::Measure() const {
    Vec3 from = Flat(Object().Position());
    float remaining = 0;
    for (const Vec3& corner : _corners) {
        remaining += Distance(from, Flat(corner));
        from = Flat(corner);
    }
    return remaining;
}

float NavAgent::SlowDownMultiplier() const {
    if (!_ordered || _arrived) return 0;
    if (_slowDownDistance <= 0) return 1;
    return Clamp01(RemainingDistance() / _slowDownDistance);
}

void NavAgent::RandomPath(Vec3 from, float length, std::function<void(const std::vector<Vec3>&)> done) {
    Navigation::RandomPath(from, length, _graphMask, *this, std::move(done));
}

void NavAgent::TakeRootMotion(Vec3 worldDelta, Quat /*turn*/) { _rootMotion += worldDelta; }

void NavAgent::Plan() {
    // Set before the search can fail: without a mesh the corners stay empty, the same step counts
    // as arrived, and the error is reported once for the order instead of in each step.
    _planned = true;
    _plannedMask = _graphMask;
    _corners.clear();
    const Vec3 position = Object().Position();
    _placed = position;
    const NavMesh* mesh = Navigation::MeshFor(_graphMask);
    if (!mesh) {
        Errors::Report(Object().Path() + ": no navigation mesh for graph mask " + std::to_string(_graphMask));
        return;
    }
    _corners = mesh->FindPath(position, _destination);
    // The first corner is where it stands, or the nearest point of the mesh when it stands beside it.
    if (!_corners.empty() && Distance(Flat(_corners.front()), Flat(position)) < kMoved) {
        _corners.erase(_corners.begin());
    }
    _remaining = Measure();
}

void NavAgent::Turn(Vec3 direction, float seconds) {
    if (_turningRate <= 0 || Length(direction) < 1e-6f) return;
    SceneObject& object = Object();
    if (Dot(direction, _heading) < 1 - 1e-7f) {
        _heading = direction;
        _headingRotation = LookRotation(direction);
    } else if (object.Rotation() == _turnedTo) {
        return;  // already faces the way
    }
    const Quat turned = RotateTowards(object.Rotation(), _headingRotation, _turningRate * seconds);
    object.SetRotation(turned);
    // Until the turn is complete this holds a zero quaternion, which no rotation equals, so the
    // early return above cannot end a turn halfway.
    _turnedTo = turned == _headingRotation ? object.Rotation() : Quat{0, 0, 0, 0};
}

void NavAgent::Walk(float distance, float seconds) {
    SceneObject& object = Object();
    Vec3 position = object.Position();
    Vec3 heading{0};
    // One step may pass several corners. With 5 m to go and gaps of 3 and 4, it reaches the first
    // corner and spends the other 2 toward the second; _remaining falls from 7 to 4 and then to 2.
    while (!_corners.empty()) {
        const Vec3 corner{_corners.front().x, position.y, _corners.front().z};
        const Vec3 gap = corner - position;
        const float length = Length(gap);
        if (length > 1e-6f) heading = gap / length;
        if (length > distance) {
            position += heading * distance;
            break;
        }
        position = corner;
        distance -= length;
        _remaining -= length;
        _corners.erase(_corners.begin());
    }
    if (!_corners.empty()) _remaining -= distance;
    _remaining = std::max(_remaining, 0.f);
    object.SetPosition(position);
    _placed = position;
    if (!_corners.empty()) heading = Normalized(Flat(_corners.front() - position));
    Turn(heading, seconds);
}

void NavAgent::Drift(Vec3 motion) {
    SceneObject& object = Object();
    const NavMesh* mesh = Navigation::MeshFor(_graphMask);
    if (!mesh) return;
    const std::optional<Vec3> onMesh = mesh->Nearest(object.Position() + motion, kDriftReach);
    if (!onMesh) return;
    object.SetPosition(Vec3{onMesh->x, object.Position().y, onMesh->z});
    _placed = object.Position();
}

void NavAgent::Advance(float seconds) {
    const Vec3 motion = _rootMotion;
    // Cleared in every step, used or not, so that unused motion cannot pile up and come out later
    // as a jump.
    _rootMotion = Vec3{0};
    if (_ordered && !_arrived) {
        const Vec3 position = Object().Position();
        if (_planned && (Length(Flat(position - _placed)) > kMoved || _graphMask != _plannedMask)) _planned = false;
        if (!_planned) Plan();
        float distance;
        if (_movedByRootMotion) {
            distance = Length(Flat(motion));
            _currentSpeed = seconds > 0 ? distance / seconds : 0;
        } else {
            const float wanted = _speed * std::max(SlowDownMultiplier(), kLeastSlowDown);
            _currentSpeed = _acceleration > 0 ? MoveTowards(_currentSpeed, wanted, _acceleration * seconds) : wanted;
            distance = _currentSpeed * seconds;
        }
        Walk(distance, seconds);
        if (_corners.empty() || _remaining <= _stoppingDistance) {
            _arrived = true;
            _corners.clear();
            _currentSpeed = 0;
        }
    } else if (_driftWithoutOrder && !_ordered && Length(Flat(motion)) > 0) {
        Drift(Flat(motion));
    }
    if (_arrived && Time::Frame() > _orderFrame) Arrive();
}

void NavAgent::Arrive() {
    // The list is moved out and the order closed before any callback runs, since a callback may
    // give a new order, which clears _waiters and sets _ordered again.
    std::vector<Waiter> waiters = std::move(_waiters);
    _waiters.clear();
    if (_ordered) {
        _ordered = false;
        OnArrived.Raise();
    }
    for (Waiter& waiter : waiters) {
        if (waiter.owner.IsAlive()) Errors::Guard(waiter.call);
    }
}
