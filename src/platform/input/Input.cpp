#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace Input {
namespace {

struct Queued {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

struct State {
    std::vector<Touch> touches;
    std::vector<Queued> queue;
    float queuedPinch = 1;
    float pinch = 1;
    std::set<std::string, std::less<>> queuedKeys;
    std::set<std::string, std::less<>> keys;
};

State& Shared() {
    static State state;
    return state;
}

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

Touch* Find(std::vector<Touch>& touches, int finger) {
    const auto found =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& touch) { return touch.finger == finger; });
    return found == touches.end() ? nullptr : &*found;
}

// Applies one queued report to this frame's touches; false when it must wait for the next frame, because the touch
// began or ended in this one.
bool Apply(std::vector<Touch>& touches, std::vector<int>& settled, const Queued& report) {
    Touch* touch = Find(touches, report.finger);
    const bool isSettled = std::find(settled.begin(), settled.end(), report.finger) != settled.end();
    if (isSettled) return false;
    if (report.phase == TouchPhase::Began) {
        if (touch) {
            // A second start of a finger that is down reads as a move.
            return Apply(touches, settled, {report.finger, TouchPhase::Moved, report.position});
        }
        touches.push_back({report.finger, TouchPhase::Began, report.position, Vec2{0}});
        settled.push_back(report.finger);
        return true;
    }
    if (!touch) return true;  // no touch of that finger: nothing to move or end
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled) {
        touch->phase = report.phase;
        settled.push_back(report.finger);
    } else if (touch->delta != Vec2{0}) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

}  // namespace

const std::vector<Touch>& Touches() { return Shared().touches; }
float PinchFactor() { return Shared().pinch; }
bool KeyDown(std::string_view name) { return Shared().keys.contains(name); }

void QueueTouch(int finger, TouchPhase phase, Vec2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    Shared().queue.push_back({finger, phase, position});
}

void QueuePinch(float factor) {
    if (std::isfinite(factor) && factor > 0) Shared().queuedPinch *= factor;
}

void QueueKey(std::string_view name) { Shared().queuedKeys.emplace(name); }

void CancelTouches() {
    State& state = Shared();
    // What was queued and not yet seen is dropped; every touch that the game knows ends as cancelled.
    state.queue.clear();
    for (const Touch& touch : state.touches) {
        if (!HasEnded(touch)) state.queue.push_back({touch.finger, TouchPhase::Canceled, touch.position});
    }
}

void BeginFrame() {
    State& state = Shared();
    std::erase_if(state.touches, HasEnded);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2{0};
    }
    std::vector<int> settled;
    std::vector<Queued> later;
    for (const Queued& report : state.queue) {
        const bool held = std::any_of(later.begin(), later.end(),
                                      [&](const Queued& waiting) { return waiting.finger == report.finger; });
        // Once one report of a finger waits, all later ones of that finger wait behind it.
        if (held || !Apply(state.touches, settled, report)) later.push_back(report);
    }
    state.queue = std::move(later);
    state.pinch = std::exchange(state.queuedPinch, 1.f);
    state.keys = std::move(state.queuedKeys);
    state.queuedKeys.clear();
}

void Reset() { Shared() = State{}; }

}  // namespace Input
