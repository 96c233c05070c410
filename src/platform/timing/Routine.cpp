#include "platform/timing/Routine.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/scene/Scenes.h"
#include "platform/timing/Time.h"

namespace {

// Sums of float frame times fall a hair short of a round number of seconds.
constexpr double kTimeTolerance = 1e-6;

enum class WaitKind { None, GameTime, RealTime, Frame };

double SafeAmount(float seconds) { return std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0; }

}  // namespace

/// A started routine: the chain of routines it is awaiting, innermost last, and what the innermost waits for.
struct RunningRoutine {
    std::vector<Routine> chain;
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::int64_t since = 0;  // the frame in which the wait began
    bool pushed = false;     // the innermost awaited a routine in the slice just run
    bool executing = false;
    bool stopped = false;
    bool ended = false;
    const SceneObject* object = nullptr;
    Life objectLife;

    void Take(Routine routine) {
        if (routine._frame) {
            chain.push_back(std::move(routine));
        } else {
            ended = true;
        }
    }

    void Wait(WaitKind kind, double seconds) {
        wait = kind;
        since = Time::Frame();
        until = (kind == WaitKind::RealTime ? Time::RealNow() : Time::Now()) + seconds;
    }

    bool IsDue() const {
        if (Time::Frame() <= since) return false;
        switch (wait) {
            case WaitKind::GameTime: return Time::Now() + kTimeTolerance >= until;
            case WaitKind::RealTime: return Time::RealNow() + kTimeTolerance >= until;
            default: return true;
        }
    }

    bool IsHeld() const { return object && objectLife.IsAlive() && Scenes::IsLeaving(*object); }

    void End() {
        ended = true;
        // The frames are freed innermost first, as a call stack unwinds.
        while (!chain.empty()) chain.pop_back();
    }

    // Runs one slice: up to the next wait, through any routine awaited on the way.
    void Advance() {
        executing = true;
        std::exception_ptr error;
        while (!stopped) {
            Routine::Frame frame = chain.back()._frame;
            frame.promise().running = this;
            wait = WaitKind::None;
            frame.resume();
            if (frame.promise().error) {
                error = frame.promise().error;
                break;
            }
            if (frame.done()) {
                chain.pop_back();
                if (chain.empty()) break;
                continue;
            }
            if (!std::exchange(pushed, false)) break;
        }
        executing = false;
        if (stopped || error || chain.empty()) End();
        if (error) {
            Errors::Guard([&] { std::rethrow_exception(error); });
        }
    }

    void Stop() {
        stopped = true;
        if (!executing) End();
    }
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>>& All() {
    static std::vector<std::shared_ptr<RunningRoutine>> all;
    return all;
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    running->Wait(WaitKind::GameTime, SafeAmount(wait.amount));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    running->Wait(WaitKind::RealTime, SafeAmount(wait.amount));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    running->Wait(WaitKind::Frame, 0);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    RunningRoutine* owner = running;
    if (inner._frame) {
        inner._frame.promise().running = owner;
        owner->chain.push_back(std::move(inner));
        owner->pushed = true;
    } else {
        // An awaited routine that is already used up goes on at once in the next slice.
        owner->Wait(WaitKind::Frame, 0);
    }
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && !running->ended && !running->stopped;
}

void RoutineHandle::Stop() {
    if (const auto running = _running.lock()) running->Stop();
}

RoutineHandle Routines::Add(Routine routine, const SceneObject* object) {
    auto running = std::make_shared<RunningRoutine>();
    running->Take(std::move(routine));
    if (object) {
        running->object = object;
        running->objectLife = object->GetLife();
    }
    All().push_back(running);
    return RoutineHandle{running};
}

void Routines::RunFirstSlice(const RoutineHandle& handle) {
    const auto running = handle._running.lock();
    if (!running || running->ended || running->executing || running->wait != WaitKind::None) return;
    running->Advance();
}

void Routines::Step() {
    auto& all = All();
    // Those started during this step began their wait in this frame, so they cannot be due; a plain index keeps the
    // loop valid while the list grows.
    const std::size_t count = all.size();
    for (std::size_t at = 0; at < count; ++at) {
        RunningRoutine& running = *all[at];
        if (running.ended || running.executing || running.IsHeld() || !running.IsDue()) continue;
        running.Advance();
    }
    std::erase_if(all, [](const auto& running) { return running->ended; });
}

void Routines::Clear() {
    auto all = std::move(All());
    All().clear();
    for (const auto& running : all) running->End();
}

int Routines::Count() {
    return static_cast<int>(
        std::count_if(All().begin(), All().end(), [](const auto& running) { return !running->ended; }));
}
