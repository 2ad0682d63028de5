/*
 * Implements a component's switch, its timed routines, its removal and the lookup of its
 * operations by name. Timers are coroutines started through StartRoutine, so they share its
 * conditions and lifetime.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/running_routine.h"

namespace vq {
namespace {

// The action is taken by value so that it lives in the coroutine's frame across the wait.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine CallEvery(float interval, float firstDelay, std::function<void()> action) {
    // Each due time follows from the last one, not from the clock, so lateness does not add up:
    // due at 11 with interval 2 but run at 11.5, it next waits 1.5, until 13.
    for (double due = Time::Now() + firstDelay;; due += interval) {
        co_await Seconds(float(due - Time::Now()));
        action();
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) Lifecycle::Settle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->IsActive() || removed_) return {};
    return RunningRoutine::Start(std::move(routine), routines_.GetLifetime(), type_->Name());
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

RoutineHandle Component::Every(float interval, float firstDelay, std::function<void()> action) {
    return StartRoutine(CallEvery(interval, firstDelay, std::move(action)));
}

void Destroy(Component* component) {
    if (component) Lifecycle::Remove(*component);
}

const Operation* ComponentType::FindOperation(std::string_view name) const {
    const auto found = std::ranges::find(operations, name, &Operation::name);
    // The class's own operation hides a base's of the same name; the search ends at Component,
    // which has no base.
    if (found != operations.end()) return &*found;
    return base ? base().FindOperation(name) : nullptr;
}

}  // namespace vq
