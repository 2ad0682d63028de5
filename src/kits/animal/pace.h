#pragma once

#include "base/fields.h"

namespace vq {

/// One gait, or the way of going of a state that has only one.
struct SpeedModifier {
    float speed = 4;       ///< Metres per second.
    float turnRate = 180;  ///< Degrees per second in the hardest turn.
    float vertical = 1;    ///< What full forward input counts as. In flight it chooses between beating and gliding.
    float rotation = 12;   ///< How quickly a turn builds up and ends, per second.
    RECORD(SpeedModifier, speed, turnRate, vertical, rotation);
};

/// How fast an animal is to go.
class Pace {
public:
    std::vector<SpeedModifier> gaits{{}};  ///< On the ground, slowest first.
    float multiplier = 1;
    float sprintFactor = 1.4f;
    bool useSprint = true;       ///< Whether this animal sprints at all.
    bool useSprintState = true;  ///< Whether what it is doing now allows it.
    bool sprint = false;
    bool locked = false;  ///< The gait cannot be changed.

    /// Counts from 1.
    int Index() const { return std::clamp(index_, 1, int(gaits.size())); }
    /// An index beyond the list takes the nearest gait.
    void SetIndex(int index) { index_ = locked ? index_ : index; }
    SpeedModifier& Gait() { return gaits[Index() - 1]; }
    float Factor() const { return multiplier * (sprint && useSprint && useSprintState ? sprintFactor : 1); }

    RECORD(Pace, gaits, index_, multiplier, sprintFactor, useSprint);

private:
    int index_ = 1;
};

}  // namespace vq
