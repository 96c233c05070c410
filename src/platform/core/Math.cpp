/*
 * Does the number and rotation work behind the math header. Conversions to int go through
 * `Saturated` in double precision, which holds each int exactly. Rotations are built from axis
 * turns in `Euler`, and `EulerAngles` reads them back from the turned axes. `RotateTowards`
 * measures with `AngleBetween` and moves with `Slerp`.
 */
#include "platform/core/Math.h"

#include <climits>
#include <cstdint>

namespace {

int Saturated(double value) {
    if (std::isnan(value)) return 0;
    // Compared before the cast, since casting a double outside the int range is undefined.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// Degrees in [0, 360).
float Wrapped(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0) wrapped += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range.
    return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    const double wide = value;
    const double below = std::floor(wide);
    const double share = wide - below;
    double nearest = below;
    // 2.5 has the even 2 below and stays there; 3.5 goes up to 4, and -2.5, with -3 below, goes to
    // -2.
    if (share > 0.5 || (share == 0.5 && std::fmod(below, 2.0) != 0)) nearest = below + 1;
    return Saturated(nearest);
}

int TruncateToInt(float value) { return Saturated(std::trunc(static_cast<double>(value))); }

// The sum is exact in 64 bits, so only the final step limits it.
int SaturatingAdd(int a, int b) { return Saturated(static_cast<double>(static_cast<std::int64_t>(a) + b)); }

float MoveTowards(float from, float to, float maxStep) {
    // Returns the target itself within reach, so a step never overshoots.
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > 1e-9f ? vector / length : Vec3{0};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 way = to - from;
    const float length = Length(way);
    if (length <= maxStep || length == 0) return to;
    return from + way * (maxStep / length);
}

Quat Euler(Vec3 degrees) {
    const Quat aboutZ = glm::angleAxis(Radians(degrees.z), kForward);
    const Quat aboutX = glm::angleAxis(Radians(degrees.x), kRight);
    const Quat aboutY = glm::angleAxis(Radians(degrees.y), kUp);
    // The rightmost factor acts first on a vector, so changing this order changes the meaning of
    // the angles.
    return aboutY * aboutX * aboutZ;
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    // With the order used in `Euler`, the forward axis has a height of minus the sine of x. The
    // clamp keeps rounding from pushing the arc sine out of its domain.
    const float x = std::asin(std::clamp(-forward.y, -1.f, 1.f));
    float y = 0;
    float z = 0;
    // Both arc tangents below rely on the cosine of x, which cancels out of each pair but vanishes
    // near 90 degrees.
    if (std::fabs(forward.y) < 0.99999f) {
        y = std::atan2(forward.x, forward.z);
        z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, the turn about z merges with the one about y; all of it goes to y.
        y = std::atan2(-right.z, right.x);
    }
    return {Wrapped(Degrees(x)), Wrapped(Degrees(y)), Wrapped(Degrees(z))};
}

Quat Yaw(float degrees) { return glm::angleAxis(Radians(degrees), kUp); }

float YawOf(Vec3 direction) {
    // Straight up or down has no heading, so it counts as 0.
    if (direction.x == 0 && direction.z == 0) return 0;
    return Degrees(std::atan2(direction.x, direction.z));
}

Quat LookRotation(Vec3 direction) {
    if (Length(direction) <= 1e-9f) return kNoRotation;
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    // Negated because a positive x tips down: the direction (0, 1, 1) gives -45.
    const float pitch = Degrees(std::atan2(-direction.y, flat));
    return Euler({pitch, YawOf(direction), 0});
}

Quat Slerp(Quat from, Quat to, float share) {
    share = Clamp01(share);
    float cosine = glm::dot(from, to);
    // The shorter way round.
    if (cosine < 0) {
        // A quaternion and its negation are the same rotation, so this changes only the route.
        to = -to;
        cosine = -cosine;
    }
    // Near-equal rotations are blended straight, as the sine divided by below would approach zero.
    if (cosine > 0.9995f)
        return glm::normalize(Quat{Lerp(from.w, to.w, share), Lerp(from.x, to.x, share), Lerp(from.y, to.y, share),
                                   Lerp(from.z, to.z, share)});
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    const float a = std::sin((1 - share) * angle) / sine;
    const float b = std::sin(share * angle) / sine;
    return glm::normalize(
        Quat{a * from.w + b * to.w, a * from.x + b * to.x, a * from.y + b * to.y, a * from.z + b * to.z});
}

Quat Inverse(Quat rotation) { return glm::inverse(rotation); }

float AngleBetween(Quat a, Quat b) {
    // From the turn that leads from one to the other; an arc cosine near 1 would lose the small angles.
    const Quat turn = glm::inverse(a) * b;
    const float sine = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z);
    // A quaternion holds half the angle, hence the doubling. The absolute value makes both signs
    // of a rotation agree and keeps the result within 0 to 180.
    return Degrees(2 * std::atan2(sine, std::fabs(turn.w)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle <= maxDegrees || angle == 0) return to;
    // With 90 degrees to go and a limit of 30, the share is a third.
    return Slerp(from, to, maxDegrees / angle);
}
