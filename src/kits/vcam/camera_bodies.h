#pragma once

#include "kits/spline/spline.h"
#include "kits/vcam/camera_extension.h"

namespace vq {

/// Keeps a virtual camera at an offset from its follow target.
class CameraFollow : public CameraExtension {
public:
    Vec3 offset{0, 2, -6};
    bool turnWithTarget = true;  ///< The offset turns with the target's heading; otherwise it is in the world.
    float damping = 0.5f;        ///< Seconds to catch up.
    COMPONENT(CameraFollow, offset, turnWithTarget, damping);

private:
    void OnStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) override;

    Vec3 position_{};
};

/// Puts a virtual camera on a track, facing along it unless it has a look-at target.
class CameraDolly : public CameraExtension {
public:
    Ref<Spline> path;
    float pathPosition = 0;  ///< From 0 at the track's start to 1 at its end.
    COMPONENT(CameraDolly, path, pathPosition);

private:
    void OnStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) override;
};

}  // namespace vq
