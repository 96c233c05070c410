#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

// What a routine can `co_await`, besides another routine. No wait ends within the frame in which it began.
struct Seconds {
    float amount;
};
struct RealSeconds {
    float amount;
};
struct NextFrame {};

class SceneObject;
struct RunningRoutine;

/// A function that can wait. It does nothing until a component starts it or another routine awaits it.
/// Take arguments by value, and never make a capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(NextFrame wait);
        std::suspend_always await_transform(Routine inner);
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a started routine. An empty handle, or one of a routine that has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself still finishes the slice it is in.
    void Stop();

private:
    friend class Routines;
    std::weak_ptr<RunningRoutine> _running;
};

/// Keeps the waiting routines and wakes them.
class Routines {
public:
    /// Takes the routine in without running it, so that its owner can note the handle first. A routine of an object
    /// waits while that object's scene is being switched away from.
    static RoutineHandle Add(Routine routine, const SceneObject* object = nullptr);
    static void RunFirstSlice(const RoutineHandle& handle);
    static void Step();
    static void Clear();
    /// The routines that have not ended.
    static int Count();
};
