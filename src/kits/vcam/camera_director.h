#pragma once

#include "kits/vcam/virtual_camera.h"

namespace vq {

class Camera;

/// Makes the `Camera` on its object take the shot of the foremost virtual camera, easing over when that changes.
/// While no virtual camera is enabled it leaves the camera alone.
class CameraDirector : public Component {
public:
    float blendTime = 1;  ///< Seconds; 0 cuts.
    COMPONENT(CameraDirector, blendTime);

    VirtualCamera* Live() const { return live_; }
    bool IsBlending() const { return blended_ < blendLength_; }

private:
    void OnEnable() override;

    void Step();
    void ChangeTo(VirtualCamera& next);

    Ref<Camera> camera_;
    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> outgoing_;  ///< Keeps `from_` moving during a blend, for as long as it is enabled.
    CameraState from_;
    std::optional<CameraState> shown_;
    float blended_ = 0;
    float blendLength_ = 0;
};

}  // namespace vq
