#pragma once

#include <string_view>

#include "engine/scene/routine.h"

namespace vq {

/// A started routine, and the scheduler of them all.
class RunningRoutine : public Tracked {
public:
    /// Runs `routine` to its first wait. It goes on only while `owner` is alive.
    static RoutineHandle Start(Routine routine, Lifetime owner, std::string_view ownerName);
    /// Resumes, in the order in which they were started, the routines whose wait at `point` is over.
    static void ResumeAll(Wait::Point point);
    /// Frees the ended ones. Never call it from inside a routine.
    static void DropEnded();

    RunningRoutine(Routine routine, Lifetime owner, std::string_view ownerName);

    bool HasEnded() const { return !owner_.IsAlive(); }
    void Stop() { owner_ = {}; }
    void Suspend(Routine::Handle at, const Wait& wait);

private:
    bool IsDue(Wait::Point point) const;
    void Step(Wait::Point point);

    Routine routine_;
    Routine::Handle innermost_;
    const Wait* wait_ = nullptr;  ///< Lives in the suspended frame. Null before the first step.
    Lifetime owner_;
    std::string_view ownerName_;
};

}  // namespace vq
