/*
 * Measures the old view's yaw and pitch from the wanted one, and turns the wanted rotation back by
 * what damping leaves of them.
 */
#include "kits/vcam/composer.h"

namespace vq {

Quat Composer::Turn(Quat rotation, Quat wanted, float seconds) const {
    const Vec3 look = Inverse(wanted) * (rotation * kForward);
    const auto remaining = [&](float radians, float damping) {
        // At a share of 0.5, 20 degrees leave 10, while 40 leave 20, which a `maxLag` of 15 cuts
        // down.
        return Clamp(Degrees(radians) * (1 - CatchUpShare(damping, seconds)), -maxLag, maxLag);
    };
    const float yaw = remaining(std::atan2(look.x, look.z), horizontalDamping);
    const float pitch = remaining(-std::asin(Clamp(look.y, -1, 1)), verticalDamping);
    return wanted * Euler(pitch, yaw, 0);
}

}  // namespace vq
