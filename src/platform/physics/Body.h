#pragma once

#include "platform/scene/Component.h"

/// A simple moving body for things that are thrown, such as pickups: impulses, gravity, and the ground at height 0
/// with a little bounce and friction, until it comes to rest. It does not collide with other bodies or colliders.
/// The lowest point of the solid colliders on its object stands on the ground (of its triggers where it has no solid
/// one); without any, the object's position does.
class Body : public Component {
public:
    // Set by the scene.
    float _mass = 1;       // kilograms
    float _bounce = 0.2f;  // 0 to 1: the share of the fall speed kept when it hits the ground
    float _friction = 4;   // per second: how fast sliding on the ground dies away
    float _drag = 0.05f;   // per second, in the air
    bool _useGravity = true;

    ~Body() override;

    /// In newton seconds: changes the velocity by `impulse / mass` and wakes it.
    void AddImpulse(Vec3 impulse);
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// A kinematic body keeps still unless something else moves it.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    void SetGravity(bool useGravity);
    /// On the ground and still. Something that moves it, or an impulse, wakes it.
    bool IsResting() const { return _resting; }

    /// One step of `seconds`; called by the physics step.
    void Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    float Bottom() const;

    Vec3 _velocity{0};
    Vec3 _placed{0};  // where its last step left it: moved elsewhere, it wakes
    bool _kinematic = false;
    bool _resting = false;
};
