/*
 * Moves a body in small steps: gravity and drag change its velocity, the velocity moves the
 * object, and the ground then lifts, bounces and slows it. A slow body on the ground goes to rest
 * and is skipped until an impulse, a setter or an outside move wakes it. Enabling and disabling
 * enter it in the physics world and take it out again.
 */
#include "platform/physics/Body.h"

#include <limits>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// Below these it stops: a bounce lower than a few millimetres, a slide slower than a centimetre a second.
constexpr float kLeastBounceSpeed = 0.3f;  // metres per second
constexpr float kLeastSlideSpeed = 0.01f;  // metres per second
constexpr float kOnGround = 1e-3f;         // metres

}  // namespace

Body::~Body() { PhysicsWorld::Instance().RemoveBody(*this); }

void Body::OnEnable() {
    PhysicsWorld::Instance().AddBody(*this);
    _placed = Object().Position();
}

void Body::OnDisable() { PhysicsWorld::Instance().RemoveBody(*this); }

void Body::AddImpulse(Vec3 impulse) {
    // The floor on the mass keeps a mass of 0 from dividing by zero.
    _velocity += impulse / std::max(_mass, 1e-4f);
    _resting = false;
}

void Body::SetVelocity(Vec3 velocity) {
    _velocity = velocity;
    _resting = false;
}

void Body::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    if (kinematic) _velocity = Vec3{0};
}

void Body::SetGravity(bool useGravity) {
    _useGravity = useGravity;
    _resting = false;
}

float Body::Bottom() const {
    // Solid colliders stand on the ground; a trigger (a wider reach, say) counts only where there is no solid one.
    float solid = std::numeric_limits<float>::max();
    float any = solid;
    for (const auto& component : Object().Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->IsEnabled()) continue;
        const float bottom = collider->Placed().Bottom();
        any = std::min(any, bottom);
        if (!collider->IsTrigger()) solid = std::min(solid, bottom);
    }
    if (solid != std::numeric_limits<float>::max()) return solid;
    return any != std::numeric_limits<float>::max() ? any : Object().Position().y;
}

void Body::Advance(float seconds) {
    if (_kinematic || seconds <= 0) return;
    SceneObject& object = Object();
    if (_resting && object.Position() != _placed) _resting = false;
    if (_resting) return;
    if (_useGravity) _velocity.y -= Physics::kGravity * seconds;
    // Held at 0, since a long step with a strong drag would otherwise turn the velocity round.
    _velocity *= std::max(0.f, 1 - _drag * seconds);
    Vec3 position = object.Position() + _velocity * seconds;
    // `Bottom` still measures the old pose, so the planned vertical move is added to it. With the
    // bottom at 0.1 and a move of -0.3, sink is -0.2, and the position is raised by 0.2 to stand
    // at 0.
    const float sink = Bottom() + (position.y - object.Position().y);
    const bool grounded = sink <= kOnGround;
    if (grounded) {
        position.y -= std::min(sink, 0.f);
        if (_velocity.y < 0) _velocity.y = -_velocity.y * _bounce;
        // With a bounce of 0.2, a fall at 2 m/s rebounds at 0.4, while one at 1 m/s would give 0.2
        // and stops.
        if (_velocity.y < kLeastBounceSpeed) _velocity.y = 0;
        const float keep = std::max(0.f, 1 - _friction * seconds);
        _velocity.x *= keep;
        _velocity.z *= keep;
    }
    object.SetPosition(position);
    // Read back from the object, because the wake check compares exactly with what the object
    // returns.
    _placed = object.Position();
    if (grounded && _velocity.y == 0 && Length(Flat(_velocity)) < kLeastSlideSpeed) {
        _velocity = Vec3{0};
        _resting = _useGravity;
    }
}
