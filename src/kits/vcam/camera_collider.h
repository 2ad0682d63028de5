#pragma once

#include "engine/scene/layers.h"
#include "kits/vcam/camera_extension.h"

namespace vq {

/// Pulls a virtual camera in front of whatever stands between it and its look-at target.
class CameraCollider : public CameraExtension {
public:
    LayerMask collideAgainst;   ///< Leave out the target's own layer.
    float cameraRadius = 0.3f;  ///< The room that it keeps from obstacles.
    float damping = 0.6f;       ///< Seconds to go back out once the way is free; it comes in at once.
    COMPONENT(CameraCollider, collideAgainst, cameraRadius, damping);

private:
    void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) override;

    float pull_ = 0;  ///< Metres towards the target.
};

}  // namespace vq
