#include "art/creature/motion/stride.h"

namespace vq::art {
namespace {

constexpr float kRollOff = 0.5f;        ///< Share of the curl that the foot has as it leaves the ground.
constexpr float kFollowThrough = 1.5f;  ///< Limit, in step lengths per swing, to the speed kept into the air.

}  // namespace

FootPlace PlaceInStride(const Gait& gait, const Step& step, float strideSeconds, float phase) {
    phase = Repeat(phase, 1);
    const float length = gait.speed * strideSeconds * gait.contact;
    if (phase < gait.contact) {
        const float t = phase / gait.contact;
        return {{0, 0, step.shift + length * (0.5f - t)},
                step.curl * kRollOff * SmoothStep(0.55f, 1.15f, t) / SmoothStep(0.55f, 1.15f, 1)};
    }

    // The swing leaves and meets the ground still moving backward, so it overshoots at both ends.
    const float t = (phase - gait.contact) / (1 - gait.contact);
    const float kept = std::min((1 - gait.contact) / gait.contact, kFollowThrough);
    const float progress = SmoothStep(0, 1, t) - kept * t * (1 - t) * (1 - 2 * t);
    const float height = step.lift * std::pow(std::max(std::sin(kPi * t), 0.f), 0.9f);
    const float curl = t < 0.3f ? Lerp(kRollOff, 1, SmoothStep(0, 0.3f, t)) : SmoothStep(0.95f, 0.3f, t);
    return {{0, height, step.shift + length * (progress - 0.5f)}, step.curl * curl};
}

}  // namespace vq::art
