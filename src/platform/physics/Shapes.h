#pragma once

#include <optional>

#include "platform/core/Math.h"

/// A collider's shape placed in the world: a sphere, or a box turned with its object.
struct WorldShape {
    enum class Kind { Sphere, Box };

    Kind kind = Kind::Sphere;
    Vec3 centre{0};
    float radius = 0;  // of a sphere, metres
    Vec3 halfSize{0};  // of a box, metres along its own axes
    Quat rotation = kNoRotation;

    static WorldShape Sphere(Vec3 centre, float radius) { return {Kind::Sphere, centre, radius, Vec3{0}, kNoRotation}; }
    static WorldShape Box(Vec3 centre, Vec3 halfSize, Quat rotation) {
        return {Kind::Box, centre, 0, halfSize, rotation};
    }

    /// The upright box that holds it.
    void Bounds(Vec3& min, Vec3& max) const;
    /// The lowest height it reaches.
    float Bottom() const;
};

/// Whether the two shapes share some volume; shapes that only touch do not.
bool Overlap(const WorldShape& a, const WorldShape& b);
/// The distance along the ray to where it enters the shape, 0 when it starts inside, nothing when it misses.
std::optional<float> RayDistance(const WorldShape& shape, const Ray& ray);
