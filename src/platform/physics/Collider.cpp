/*
 * Ties colliders to the physics world and works out their world shapes. Enabling takes a slot
 * there and disabling gives it up; the setters only mark a change, which the next physics step
 * picks up by asking for the shape again.
 */
#include "platform/physics/Collider.h"

#include <stdexcept>

#include "platform/physics/Body.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"

// Leaves without reporting exits: the derived part is already destroyed here.
Collider::~Collider() { PhysicsWorld::Instance().Forget(*this); }

void Collider::OnEnable() { PhysicsWorld::Instance().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

void Collider::SetTrigger(bool trigger) {
    _trigger = trigger;
    // The shape version does not cover this flag, so the slot is marked by hand.
    PhysicsWorld::Instance().Touch(*this);
}

void Collider::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range("no collider layer " + std::to_string(layer));
    _layer = layer;
    PhysicsWorld::Instance().Touch(*this);
}

void Collider::SetCentre(Vec3 centre) {
    _centre = centre;
    ShapeChanged();
}

Body* Collider::AttachedBody() const { return Object().FindInParents<Body>(); }

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.f);
    ShapeChanged();
}

WorldShape SphereCollider::Placed() const {
    // Absolute, so that a mirrored object keeps a positive radius: scale (1, -3, 2) turns 0.5 into
    // 1.5.
    const Vec3 scale = glm::abs(Object().Scale());
    return WorldShape::Sphere(Object().ToWorld(Centre()), _radius * std::max({scale.x, scale.y, scale.z}));
}

void BoxCollider::SetSize(Vec3 size) {
    _size = glm::max(size, Vec3{0});
    ShapeChanged();
}

WorldShape BoxCollider::Placed() const {
    return WorldShape::Box(Object().ToWorld(Centre()), _size * 0.5f * glm::abs(Object().Scale()), Object().Rotation());
}
