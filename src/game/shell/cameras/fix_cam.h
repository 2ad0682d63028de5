#pragma once

#include "kits/vcam/free_look_camera.h"

namespace vq {

/// Softens the aim of the free-look camera beside it, and lets the scene set how wide it circles.
class FixCam : public Component {
public:
    COMPONENT(FixCam);

    /// Gives every ring the radius `val`, and swings the camera to minus its target's yaw.
    void UpdateOrbitSize(float val) {
        auto& camera = Require<FreeLookCamera>();
        for (OrbitRig* rig : camera.Rigs()) rig->radius = val;
        if (camera.lookAt) camera.horizontalAxis = -EulerAngles(camera.lookAt->Rotation()).y;
    }
    OPERATIONS(UpdateOrbitSize);

private:
    void OnSceneStart() override {
        for (OrbitRig* rig : Require<FreeLookCamera>().Rigs()) {
            rig->composer.horizontalDamping = rig->composer.verticalDamping = 1;
        }
    }
};

}  // namespace vq
