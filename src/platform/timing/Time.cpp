/*
 * Keeps one shared clock that BeginFrame moves on. The getters only read what is stored, so times
 * and frame number hold still until the next BeginFrame or Reset.
 */
#include "platform/timing/Time.h"

#include <algorithm>
#include <cmath>

namespace Time {
namespace {

struct Clock {
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
    float scale = 1;       // what the game set last
    float frameScale = 1;  // what this frame runs at
};

Clock& Shared() {
    static Clock clock;
    return clock;
}

}  // namespace

float Delta() { return Shared().delta; }
float RealDelta() { return Shared().realDelta; }
double Now() { return Shared().now; }
double RealNow() { return Shared().realNow; }
std::int64_t Frame() { return Shared().frame; }
float Scale() { return Shared().scale; }

void SetScale(float scale) { Shared().scale = std::isfinite(scale) ? std::max(scale, 0.f) : 0.f; }

void Reset() { Shared() = Clock{}; }

void BeginFrame(float realSeconds) {
    Clock& clock = Shared();
    // A NaN would stay in the running totals for good; a 2 s stall counts as 0.1 s.
    const float real = std::isfinite(realSeconds) ? std::clamp(realSeconds, 0.f, kLongestFrame) : 0.f;
    clock.frameScale = clock.scale;
    clock.realDelta = real;
    clock.delta = real * clock.frameScale;
    clock.realNow += real;
    clock.now += clock.delta;
    // Counts even at scale 0, so a routine awaiting NextFrame still wakes while game time stands
    // still.
    ++clock.frame;
}

}  // namespace Time
