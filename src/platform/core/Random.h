#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

/// A repeatable stream of random numbers. What is only decoration keeps a stream of its own, so that drawing a
/// picture never changes the game.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t Next();
    /// From `min` to `max`, both included.
    int IntInclusive(int min, int max);
    /// From `min` up to but without `end`; `min` when the range is empty.
    int IntExclusive(int min, int end);
    /// From `min` to `max`, both included.
    float Float(float min = 0, float max = 1);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// The game's random source.
namespace Random {

RandomStream& Stream();
inline void Seed(std::uint64_t seed) { Stream() = RandomStream{seed}; }
inline int IntInclusive(int min, int max) { return Stream().IntInclusive(min, max); }
inline int IntExclusive(int min, int end) { return Stream().IntExclusive(min, end); }
inline float Float(float min = 0, float max = 1) { return Stream().Float(min, max); }
inline Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }

/// One element of a list; throws when it is empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(IntExclusive(0, static_cast<int>(list.size())));
}

}  // namespace Random
