#pragma once

#include "engine/scene/component.h"
#include "kits/vcam/camera_state.h"

namespace vq {

class VirtualCamera;

/// A component beside a `VirtualCamera` that takes part in working out its shot.
///
/// `seconds` is the step's time, or infinite on the first step after a cut, which makes all damping jump to its goal.
class CameraExtension : public Component {
public:
    /// For what makes up a stage: following, shaking.
    virtual void OnStage(VirtualCamera&, CameraStage, CameraState&, float /*seconds*/) {}
    /// For what amends the outcome; called once every extension has had its `OnStage`.
    virtual void AfterStage(VirtualCamera&, CameraStage, CameraState&, float /*seconds*/) {}
};

}  // namespace vq
