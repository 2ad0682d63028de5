#pragma once

#include "game/shell/cameras/new_camera_settings.h"
#include "game/shell/registry/game_gui.h"

namespace vq {

class RigidBody;

/// A plain follow rig. Its root sits on the player, and its first child carries the camera.
class NewCamera : public Component {
public:
    static inline Ref<NewCamera> instance;

    float m_TurnSpeed = 1;  ///< Share of the remaining turn that the smooth follows cover per second.
    CameraType type = CameraType::SmoothFollow;
    float xSpeed = 120;  ///< Degrees of orbit per second and unit of axis.
    float ySpeed = 120;
    COMPONENT(NewCamera, m_TurnSpeed, type, xSpeed, ySpeed);

    Ref<SceneObject> c_target;  ///< The player.
    Ref<SceneObject> t_target;  ///< Followed instead, while it is set.

    void SetCam(CameraType c_type, const SceneObject* c_container);
    /// The command "cameraswitch": takes the animal's next setting.
    void switchcam(GUIArguments);
    /// Starts the drift of `CameraType::Velocity` anew from the target.
    void repos(const SceneObject& Target);
    /// Takes up the current player.
    void playewrchange();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnSceneStart() override;
    void OnAfterFrame() override;

    void FollowSmoothly(const SceneObject& target);
    void Drift(const SceneObject& target);
    void Orbit(const SceneObject& target);
    bool HasSettings() const { return settings && !settings->settings.empty(); }

    Ref<RigidBody> rigidbody;
    Ref<NewCameraSettings> settings;
    Ref<SceneObject> offset;  ///< The first child.
    Vec3 m_RollUp = kUp;      ///< The eased up direction.
    float time = 0;           ///< Seconds of drift so far.
    Vec3 velocitypos{};       ///< Where the drift has got to.
    Vec3 velocity{};
    float x = 0;  ///< The orbit's yaw, in degrees.
    float y = 0;  ///< Its pitch.
};

}  // namespace vq
