#pragma once

#include "kits/vcam/camera_state.h"

namespace vq {

/// How a virtual camera turns towards its look-at target.
struct Composer {
    Vec3 offset{};                ///< From the target to the point kept in the middle, in the target's frame.
    float horizontalDamping = 0;  ///< Seconds to catch up.
    float verticalDamping = 0;    ///< Seconds to catch up.
    float maxLag = 15;            ///< Degrees by which damping may let the point drift from the middle.
    RECORD(Composer, offset, horizontalDamping, verticalDamping, maxLag);

    /// Turns `rotation` on towards `wanted`.
    Quat Turn(Quat rotation, Quat wanted, float seconds) const;
};

}  // namespace vq
