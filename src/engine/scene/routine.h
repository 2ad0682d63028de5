#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "base/ref.h"

namespace vq {

class RunningRoutine;

/// What a routine waits for. Made by `Seconds`, `NextFrame` and their kin below.
struct Wait {
    /// Where in the frame the wait is looked at.
    enum class Point { Frame, PhysicsStep, EndOfFrame };

    Point point = Point::Frame;
    int frame = 0;
    double time = 0;
    double unscaledTime = 0;
    std::function<bool()> condition;
};

/// Game time. Like every wait for a time, it lasts at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Frames(int count);
inline Wait NextFrame() {
    return Frames(1);
}
Wait NextPhysicsStep();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Tested at once and then every frame.
Wait Until(std::function<bool()> condition);

/// A coroutine that a component runs with `StartRoutine`. It can `co_await` a `Wait`, or another routine.
///
/// Take parameters by value, and write routines as member functions: a lambda's captures do not outlive its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };
        struct Waiting {
            Wait& wait;
            bool await_ready() const { return wait.condition && wait.condition(); }
            void await_suspend(Handle self);
            void await_resume() const {}
        };
        struct Calling {
            Routine& callee;
            bool await_ready() const { return false; }
            Handle await_suspend(Handle caller);
            void await_resume() const { callee.RethrowFailure(); }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        Waiting await_transform(Wait&& wait) { return {wait}; }
        Calling await_transform(Routine&& callee) { return {callee}; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : handle_(handle) {}
    void RethrowFailure() const;

    Handle handle_;
};

/// Stops a started routine. The default one, and one whose routine has ended, do nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& running);

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> running_;
};

}  // namespace vq
