#pragma once

#include "kits/vcam/virtual_camera.h"

namespace vq {

/// One ring round a free-look camera's target, and how the camera aims from it.
struct OrbitRig {
    float height = 0;
    float radius = 5;
    Composer composer;
    RECORD(OrbitRig, height, radius, composer);
};

/// A virtual camera that circles its follow target on a surface through three rings.
class FreeLookCamera : public VirtualCamera {
public:
    OrbitRig top{6, 3};
    OrbitRig middle{2.5f, 6};
    OrbitRig bottom{0.5f, 4};
    float horizontalAxis = 0;   ///< Degrees round the target, as a yaw; at 0 the camera looks along the world's z.
    float verticalAxis = 0.5f;  ///< From 0 on the bottom ring to 1 on the top one.
    float damping = 0.3f;       ///< Seconds to catch up with the target.
    COMPONENT(FreeLookCamera, top, middle, bottom, horizontalAxis, verticalAxis, damping);

    std::array<OrbitRig*, 3> Rigs() { return {&top, &middle, &bottom}; }

private:
    void Place(CameraState& state, float seconds) override;
    Composer ActiveComposer() const override;

    Vec3 center_{};
};

}  // namespace vq
