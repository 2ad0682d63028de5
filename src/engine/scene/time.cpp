/*
 * Advances game time by each frame's capped and scaled length, and physics time towards it in
 * whole steps.
 */
#include "engine/scene/time.h"

namespace vq {

void Time::BeginFrame(float seconds) {
    ++frame_;
    unscaledDelta_ = seconds;
    unscaledNow_ += seconds;
    delta_ = std::min(seconds, kLongestFrame) * scale;
    now_ += delta_;
}

bool Time::NextPhysicsStep() {
    inPhysicsStep_ = physicsNow_ + kPhysicsStep <= now_;
    if (inPhysicsStep_) physicsNow_ += kPhysicsStep;
    return inPhysicsStep_;
}

}  // namespace vq
