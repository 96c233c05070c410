/*
 * Answers geometric questions about placed shapes: the upright box around one, whether two
 * overlap, and how far along a ray one is entered. The overlap test picks a method by the kinds of
 * the pair, with the sphere put first when only one is a sphere. Box tests measure along the
 * boxes' own axes. Nothing is stored between calls.
 */
#include "platform/physics/Shapes.h"

#include <array>
#include <limits>

namespace {

std::array<Vec3, 3> AxesOf(Quat rotation) { return {rotation * kRight, rotation * kUp, rotation * kForward}; }

bool SphereBox(const WorldShape& sphere, const WorldShape& box) {
    const Vec3 local = glm::inverse(box.rotation) * (sphere.centre - box.centre);
    // The point of the box nearest to the sphere's centre. A centre inside the box is its own
    // nearest point, so the gap is 0 and any radius above 0 overlaps.
    const Vec3 nearest = glm::clamp(local, -box.halfSize, box.halfSize);
    const Vec3 gap = local - nearest;
    return Dot(gap, gap) < sphere.radius * sphere.radius;
}

// Separating axes: the three faces of each box and the nine crossings of their edges.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    const std::array<Vec3, 3> axesA = AxesOf(a.rotation);
    const std::array<Vec3, 3> axesB = AxesOf(b.rotation);
    const Vec3 between = b.centre - a.centre;
    // Along the axis each box reaches the sum of its half sizes' projections. Upright boxes of
    // half size 1 whose centres are 2 apart along x give 2 >= 1 + 1, so boxes that only touch
    // count as separate.
    auto separates = [&](Vec3 axis) {
        const float length = Length(axis);
        if (length < 1e-6f) return false;  // parallel edges: their face axes decide
        axis /= length;
        float reachA = 0;
        float reachB = 0;
        for (int i = 0; i < 3; ++i) {
            reachA += a.halfSize[i] * std::abs(Dot(axesA[i], axis));
            reachB += b.halfSize[i] * std::abs(Dot(axesB[i], axis));
        }
        return std::abs(Dot(between, axis)) >= reachA + reachB;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
    }
    for (const Vec3& edgeA : axesA) {
        for (const Vec3& edgeB : axesB) {
            if (separates(Cross(edgeA, edgeB))) return false;
        }
    }
    return true;
}

}  // namespace

void WorldShape::Bounds(Vec3& min, Vec3& max) const {
    Vec3 reach{radius};
    if (kind == Kind::Box) {
        const std::array<Vec3, 3> axes = AxesOf(rotation);
        // Absolute components, because either end of an axis may be the outermost: a box of half
        // size 1 turned 45 degrees about y reaches 1.414 along x.
        reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    }
    min = centre - reach;
    max = centre + reach;
}

float WorldShape::Bottom() const {
    Vec3 min;
    Vec3 max;
    Bounds(min, max);
    return min.y;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
        const Vec3 gap = a.centre - b.centre;
        const float reach = a.radius + b.radius;
        return Dot(gap, gap) < reach * reach;
    }
    if (a.kind == Kind::Sphere) return SphereBox(a, b);
    if (b.kind == Kind::Sphere) return SphereBox(b, a);
    return BoxBox(a, b);
}

std::optional<float> RayDistance(const WorldShape& shape, const Ray& ray) {
    if (shape.kind == WorldShape::Kind::Sphere) {
        const Vec3 fromCentre = ray.origin - shape.centre;
        // The quadratic has no factor for the direction's length, so the direction must be a unit
        // vector. From 3 metres away, straight at a radius of 1: c = 8, b = -3, discriminant 1,
        // distance 2.
        const float c = Dot(fromCentre, fromCentre) - shape.radius * shape.radius;
        if (c <= 0) return 0.f;
        const float b = Dot(fromCentre, ray.direction);
        const float discriminant = b * b - c;
        if (b > 0 || discriminant < 0) return std::nullopt;
        return -b - std::sqrt(discriminant);
    }
    // Slabs in the box's own frame.
    const Quat toLocal = glm::inverse(shape.rotation);
    const Vec3 origin = toLocal * (ray.origin - shape.centre);
    const Vec3 direction = toLocal * ray.direction;
    // Starting at 0 makes a box behind the origin fail, since its `leave` is negative, and gives 0
    // from inside.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < 1e-9f) {
            if (std::abs(origin[i]) > shape.halfSize[i]) return std::nullopt;
            continue;
        }
        float near = (-shape.halfSize[i] - origin[i]) / direction[i];
        float far = (shape.halfSize[i] - origin[i]) / direction[i];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}
