#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace vq {
namespace {

Vec3 Between(const Vec3& a, const Vec3& b, float share) {
    return a + (b - a) * share;
}

// Neighbouring samples are so close that the result is unit length for all that blending cares,
// and blending normalises once at its end.
Quat Between(const Quat& a, const Quat& b, float share) {
    return a * (1 - share) + b * (glm::dot(a, b) < 0 ? -share : share);
}

template <class T>
void SampleChannel(const std::vector<T>& samples, float phase, T& value) {
    if (samples.empty()) return;
    const int last = static_cast<int>(samples.size()) - 1;
    const float place = phase * static_cast<float>(last);
    const int before = std::min(static_cast<int>(place), last);
    value = before == last ? samples[last]
                           : Between(samples[before], samples[before + 1], place - static_cast<float>(before));
}

}  // namespace

void BoneTrack::Sample(float phase, BonePose& pose) const {
    SampleChannel(positions, phase, pose.position);
    SampleChannel(rotations, phase, pose.rotation);
    SampleChannel(scales, phase, pose.scale);
}

}  // namespace vq
