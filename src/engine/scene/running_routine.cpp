/*
 * Owns all started routines and steps them when their waits are over. A routine counts as ended
 * once its owner is gone or `Stop` has cleared it, but stays listed until `DropEnded`.
 */
#include "engine/scene/running_routine.h"

#include "engine/scene/guard.h"
#include "engine/scene/time.h"

namespace vq {
namespace {

std::vector<std::unique_ptr<RunningRoutine>> routines;

}  // namespace

RunningRoutine::RunningRoutine(Routine routine, Lifetime owner, std::string_view ownerName)
    : routine_(std::move(routine)), innermost_(routine_.handle_), owner_(owner), ownerName_(ownerName) {
    innermost_.promise().running = this;
}

RoutineHandle RunningRoutine::Start(Routine routine, Lifetime owner, std::string_view ownerName) {
    RunningRoutine& running = *routines.emplace_back(new RunningRoutine(std::move(routine), owner, ownerName));
    running.Step(Wait::Point::Frame);
    return RoutineHandle(running);
}

void RunningRoutine::ResumeAll(Wait::Point point) {
    // A routine started during the pass has already had its first step, so the fixed count leaves
    // it out. Indexing survives growth of the list.
    for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Step(point);
}

void RunningRoutine::DropEnded() {
    std::erase_if(routines, [](const auto& running) { return running->HasEnded(); });
}

void RunningRoutine::Suspend(Routine::Handle at, const Wait& wait) {
    // Remembers the innermost coroutine, since resuming an outer one would skip the call it waits
    // for.
    innermost_ = at;
    wait_ = &wait;
}

bool RunningRoutine::IsDue(Wait::Point point) const {
    if (!wait_) return true;
    return wait_->point == point && Time::Frame() >= wait_->frame && Time::Now() >= wait_->time &&
           Time::UnscaledNow() >= wait_->unscaledTime && (!wait_->condition || wait_->condition());
}

void RunningRoutine::Step(Wait::Point point) {
    if (HasEnded()) return;
    bool goesOn = false;
    Guard::Run(ownerName_, [&] {
        if (IsDue(point)) innermost_.resume();
        // Brings out an exception stored in the outermost promise, so that `Guard` logs it.
        // `goesOn` then stays false and the routine stops.
        routine_.RethrowFailure();
        goesOn = !routine_.handle_.done();
    });
    if (!goesOn) Stop();
}

}  // namespace vq
