#pragma once

#include "game/shell/cameras/cam_cont.h"
#include "kits/vcam/camera_extension.h"

namespace vq {

/// Puts a virtual camera in front of whatever hides its look-at target, and keeps it on the target's side of the
/// water's surface.
class VcamObstacle : public CameraExtension {
public:
    Vec3 val{};            ///< The position correction while the view is free, without `fovzoom`.
    LayerMask hitlayer;    ///< What blocks the view.
    LayerMask screens;     ///< Triggers that block it too, such as the bushes that the horse brushes through.
    float updist = 1;      ///< Extra lift for a camera that is being pushed upward.
    float damping = 1;     ///< Not read.
    bool fovzoom = false;  ///< Moves up to halfway to the target as the view widens from 50 to 80 degrees.
    COMPONENT(VcamObstacle, val, hitlayer, screens, updist, damping, fovzoom);

private:
    void OnSceneStart() override { cc = GetInParents<CamCont>(); }
    void AfterStage(VirtualCamera& camera, CameraStage, CameraState& state, float) override;

    Vec3 Correction(const CameraState& state, Vec3 target) const;

    Ref<CamCont> cc;
};

}  // namespace vq
