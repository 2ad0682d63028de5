/*
 * Builds the waits that routines can `co_await`, and links suspended coroutines to the
 * `RunningRoutine` that resumes them. A wait sets only the limits it needs and leaves the rest at
 * their defaults.
 */
#include "engine/scene/routine.h"

#include "engine/scene/running_routine.h"
#include "engine/scene/time.h"

namespace vq {

Wait Seconds(float seconds) {
    return {.frame = Time::Frame() + 1, .time = Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {.frame = Time::Frame() + 1, .unscaledTime = Time::UnscaledNow() + seconds};
}

Wait Frames(int count) {
    return {.frame = Time::Frame() + count};
}

Wait NextPhysicsStep() {
    return {.point = Wait::Point::PhysicsStep};
}

Wait EndOfFrame() {
    return {.point = Wait::Point::EndOfFrame};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

void Routine::promise_type::Waiting::await_suspend(Handle self) {
    self.promise().running->Suspend(self, wait);
}

// Returning the callee's handle resumes it at once. It shares the caller's `running`, so its waits
// suspend the whole chain, and its end resumes `caller`.
Routine::Handle Routine::promise_type::Calling::await_suspend(Handle caller) {
    callee.handle_.promise().running = caller.promise().running;
    callee.handle_.promise().caller = caller;
    return callee.handle_;
}

void Routine::RethrowFailure() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

RoutineHandle::RoutineHandle(RunningRoutine& running) : running_(&running) {}

bool RoutineHandle::IsRunning() const {
    // The `Ref` covers a routine already freed, `HasEnded` one that is still listed.
    return running_ && !running_->HasEnded();
}

void RoutineHandle::Stop() {
    if (running_) running_->Stop();
}

}  // namespace vq
