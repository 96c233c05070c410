/*
 * Turns a 64-bit counter into random integers, floats and points. Each result draws on `Next`, so
 * the same seed and the same order of calls give the same values, and an extra call shifts all
 * that follow.
 */
#include "platform/core/Random.h"

namespace {

constexpr float kUnitSteps = 16777215.f;  // 2^24 - 1: every step is a float, and both ends can come

}  // namespace

std::uint32_t RandomStream::Next() {
    // A 64-bit mix of a counter: fast, seedable, and good in every bit.
    _state += 0x9E3779B97F4A7C15ull;
    std::uint64_t mixed = _state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    mixed ^= mixed >> 31;
    return static_cast<std::uint32_t>(mixed >> 32);
}

int RandomStream::IntInclusive(int min, int max) {
    if (max < min) std::swap(min, max);
    // Widened to 64 bits because the full int range holds 2^32 values. From 1 to 6 the span is 6,
    // and a draw of 2^31 gives offset 3, so 4.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    const std::uint64_t offset = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

int RandomStream::IntExclusive(int min, int end) {
    if (end <= min) return min;
    return IntInclusive(min, static_cast<int>(static_cast<std::int64_t>(end) - 1));
}

float RandomStream::Float(float min, float max) {
    // Dropping 8 bits leaves 0 to 16777215, so the quotient runs from 0 to 1.
    const float unit = static_cast<float>(Next() >> 8) / kUnitSteps;
    const float value = min + (max - min) * unit;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

Vec2 RandomStream::InsideUnitCircle() {
    // Points in the square's corners are drawn again, so the number of draws varies.
    while (true) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        if (point.x * point.x + point.y * point.y <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (Dot(point, point) <= 1) return point;
    }
}

namespace Random {

RandomStream& Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace Random
