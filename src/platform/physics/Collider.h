#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Shapes.h"
#include "platform/scene/Component.h"

class Body;

/// A volume that meets other colliders and is hit by rays. A trigger tells every component of both objects when it
/// begins to overlap another collider, on every physics step while it does, and when it stops (also when either is
/// disabled, hidden or destroyed). Two solid colliders never report contacts; solids serve rays and bodies.
/// Its size follows the object's world scale.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    /// An index of `Layers`; 0 at first.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// In the object's own frame, metres before its scale.
    Vec3 Centre() const { return _centre; }
    void SetCentre(Vec3 centre);

    /// The shape where it stands now.
    virtual WorldShape Placed() const = 0;
    /// The body on this object or the nearest ancestor, or null.
    Body* AttachedBody() const;
    /// Whether it takes part in contacts and rays: enabled on a shown object.
    bool IsLive() const { return _slot >= 0; }

protected:
    Collider(Vec3 centre, bool trigger) : _centre(centre), _trigger(trigger) {}
    /// Any change of size; the next physics step looks at its contacts again.
    void ShapeChanged() { ++_shapeVersion; }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 _centre;
    bool _trigger;
    int _layer = 0;
    std::vector<Ref<Collider>> _ignored;

    // Kept by the physics world.
    int _slot = -1;
    std::uint32_t _shapeVersion = 0;
};

/// A ball. Its radius grows with the largest of the object's three world scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 centre = Vec3{0}, bool trigger = true)
        : Collider(centre, trigger), _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    WorldShape Placed() const override;

private:
    float _radius;
};

/// A box that turns with its object.
class BoxCollider final : public Collider {
public:
    /// `size`: the full extents, metres before the object's scale.
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 centre = Vec3{0}, bool trigger = true)
        : Collider(centre, trigger), _size(size) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);
    WorldShape Placed() const override;

private:
    Vec3 _size;
};
