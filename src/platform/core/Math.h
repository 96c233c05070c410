#pragma once

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

// The world is in metres and left-handed: x right, y up, z away from the viewer. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// The blend is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

/// The nearest integer, a half going to the even one. Saturates instead of overflowing.
int RoundToInt(float value);
/// Cuts toward zero. Saturates instead of overflowing; not-a-number gives 0.
int TruncateToInt(float value);
/// Adds without overflowing, for counters that come from the save.
int SaturatingAdd(int a, int b);
float MoveTowards(float from, float to, float maxStep);

inline float Length(Vec2 vector) { return glm::length(vector); }
inline float Length(Vec3 vector) { return glm::length(vector); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
/// The vector laid on the ground plane.
constexpr Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// A zero vector stays zero.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Turns about z, then x, then y. A positive y turns forward toward the right; a positive x tips it down.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
Quat Yaw(float degrees);
/// The heading of a direction: 0 along z, 90 along x.
float YawOf(Vec3 direction);
/// The upright rotation whose forward is `direction`; none for a zero vector.
Quat LookRotation(Vec3 direction);
Quat Slerp(Quat from, Quat to, float share);
Quat Inverse(Quat rotation);
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};
