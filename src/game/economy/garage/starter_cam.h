#pragma once

#include "engine/physics/rigid_body.h"

namespace vq {

/// The garage's camera: flies to named poses or orbits, and keeps the shown model afloat at "startpos".
class StarterCam : public Component {
public:
    static inline Ref<StarterCam> instance;

    Ref<SceneObject> poses;   ///< Its children are the poses: "Default", "Orbit", and any named after a part group.
    Ref<SceneObject> target;  ///< The pose in use.
    float distance = 5;       ///< Of the orbit.
    COMPONENT(StarterCam, poses, target, distance);

    static void SetCam(std::string_view name);
    /// An orbit starts from the view as it is.
    void SetOrbit(bool on);
    void playerchanged(SceneObject* player);

private:
    void OnSceneStart() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

    Ref<RigidBody> rig;  ///< The model's body.
    Vec3 spos{};         ///< Where it floats.
    double stime = 0;    ///< When its bobbing began.
    Vec3 damp{};         ///< The velocity of the flight to a pose.
    bool orbit = false;
    float x = 0;  ///< The orbit's yaw, in degrees.
    float y = 0;  ///< Its pitch.
};

}  // namespace vq
