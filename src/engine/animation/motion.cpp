/*
 * Reduces a tree of blended motions to a flat list of weighted clips and works out how fast their
 * shared phase advances. `Add` descends from the motion given to `Resolve`, splitting the weight
 * and multiplying the speeds on its way to the leaves. Each call to `Resolve` replaces the list
 * and leaves at least one entry, which `Heaviest` depends on.
 */
#include "engine/animation/motion.h"

#include <algorithm>

namespace vq {

void ClipMix::Resolve(const Motion& motion, const AnimatorParameters& parameters) {
    count_ = 0;
    Add(motion, parameters, 1, 1);
}

void ClipMix::Add(const Motion& motion, const AnimatorParameters& parameters, float weight, float speed) {
    speed *= motion.speed;
    if (motion.children.empty()) {
        entries_[count_++] = {&motion, weight, speed};
        return;
    }

    const float value = parameters[motion.blendParameter];
    const auto above = std::ranges::upper_bound(motion.children, value, {}, &Motion::at);
    if (above == motion.children.begin() || above == motion.children.end()) {
        const Motion& outermost = above == motion.children.begin() ? motion.children.front() : motion.children.back();
        // With the last child at 4 and a value of 6, it plays 1.5 times as fast. The lower bound
        // of 1 keeps a value nearer to 0 from slowing it.
        const float stretch = motion.stretch && outermost.at != 0 ? std::max(1.0f, value / outermost.at) : 1;
        Add(outermost, parameters, weight, speed * stretch);
        return;
    }

    const Motion& below = *(above - 1);
    // Between children at 2 and 4, a value of 3.5 gives 0.75 to the upper one. The controller
    // accepts only rising `at`, so the divisor is above 0.
    const float share = (value - below.at) / (above->at - below.at);
    Add(below, parameters, weight * (1 - share), speed);
    if (share > 0) Add(*above, parameters, weight * share, speed);
}

const ClipMix::Entry& ClipMix::Heaviest() const {
    return *std::ranges::max_element(Entries(), {}, &Entry::weight);
}

float ClipMix::CycleRate() const {
    // A blend of gaits has the blend of their strides, so covering the blend of their speeds takes
    // speed / stride cycles per second. At any other rate the feet would slide.
    float groundSpeed = 0, stride = 0;
    float playSpeed = 0, duration = 0;
    for (const Entry& entry : Entries()) {
        const AnimationClip* clip = entry.motion->clip.get();
        if (!clip || !entry.motion->sync) continue;
        const float travel = entry.weight * glm::length(clip->rootVelocity);
        groundSpeed += travel * entry.speed;
        stride += travel * clip->duration;
        playSpeed += entry.weight * entry.speed;
        duration += entry.weight * clip->duration;
    }
    // Clips that do not travel fall back to average speed over average duration. With nothing
    // synchronised the rate is 0.
    if (stride > 0) return groundSpeed / stride;
    return duration > 0 ? playSpeed / duration : 0;
}

}  // namespace vq
