#pragma once

#include "kits/animal/animal_controller.h"
#include "kits/spline/spline.h"

namespace vq {

class CameraNoise;
class VirtualCamera;

/// A chase rig for a designed course: trails the player's animal, and faces along the course where the animal will be
/// in a second. Its first child carries a virtual camera with noise.
class SplineCam : public Component {
public:
    Ref<vq::Spline> Spline;  ///< The course's centre line.
    Vec3 offset{0, 0, 3};    ///< Of the camera in the rig.
    float noiseadd = 0;      ///< The noise's frequency gain at rest.
    COMPONENT(SplineCam, Spline, offset, noiseadd);

    /// Follows that player.
    void playewrchange(SceneObject* player);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    Ref<AnimalController> r;  ///< The followed animal.
    Ref<SceneObject> child;
    Ref<VirtualCamera> camera_;
    Ref<CameraNoise> noise_;
    float playerspeed = 1;  ///< Noise gain for each m/s.
    float fspeed = 0;       ///< How far the rig trails.
    float fspeed_s = 0;     ///< The velocity of that easing.
};

}  // namespace vq
