#pragma once

#include "engine/math/curve.h"
#include "kits/vcam/virtual_camera.h"

namespace vq {

/// Slides the virtual camera beside it along a line by its subject while the lens zooms.
class DollyZoom : public Component {
public:
    Ref<SceneObject> target;
    Curve anim;        ///< How far the shot has gone, by the seconds since it was enabled.
    Vec3 vector{};     ///< The slide for each unit of `anim`, in the target's frame.
    Vec3 offset{};     ///< Where the slide starts, in the target's frame.
    float fov = 0;     ///< Degrees of view at the start.
    int fovscale = 1;  ///< Degrees added for each unit of `anim`.
    bool look = true;  ///< Keeps the camera turned to `offset`.
    COMPONENT(DollyZoom, target, anim, vector, offset, fov, fovscale, look);

private:
    void OnEnable() override { time = 0; }
    void OnFrame() override {
        time += Time::Delta();
        const float gone = anim.Evaluate(time);
        Object().SetPosition(target->PointToWorld(offset + vector * gone));
        if (look) Object().LookAt(target->PointToWorld(offset));
        Require<VirtualCamera>().lens.fieldOfView = fov + gone * float(fovscale);
    }

    float time = 0;
};

}  // namespace vq
