#pragma once

#include "kits/vcam/camera_noise.h"

namespace vq {

/// Sends out a short shake when its body hits something.
class CollisionImpulseSource : public Component {
public:
    std::shared_ptr<NoiseProfile> signal;
    float amplitude = 3;       ///< Of the signal, at the start of the hardest shake.
    float duration = 0.5f;     ///< Seconds.
    float range = 60;          ///< Cameras farther away feel nothing.
    Vec2 impactSpeeds{3, 15};  ///< From the hardest bump that is ignored to the one that shakes fully.
    COMPONENT(CollisionImpulseSource, signal, amplitude, duration, range, impactSpeeds);

    /// `strength` runs from 0 to 1.
    void Send(float strength);

private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// Lets a virtual camera feel the shakes that sources send out.
class ImpulseListener : public CameraExtension {
public:
    float gain = 1;
    COMPONENT(ImpulseListener, gain);

private:
    void OnStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) override;
};

}  // namespace vq
