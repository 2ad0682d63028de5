#pragma once

#include "engine/scene/component.h"

namespace vq {

class Camera;
class CameraNoise;
class RigidBody;
class VirtualCamera;

/// The chase rig of the open world: keeps behind the animal, leans into its turns, lets the player drag the view
/// around, widens with speed, and shakes. It moves in physics steps, as the animal does.
///
/// Its first child is the pivot from which the view is seen, and a virtual camera lies at or below that.
class CamCont : public Component {
public:
    /// Before the main menu, which sets `disable`.
    static constexpr int kCreationOrder = -10;

    static inline Ref<CamCont> instance;
    /// While it is set the rig stays where the scene puts it.
    static inline bool disable = false;
    /// The gain of the sideways lean.
    static inline float multangular = 0.2f;

    Ref<SceneObject> targ;     ///< What is followed.
    Ref<SceneObject> tpos;     ///< If set, its position is followed instead of the target's.
    Ref<SceneObject> addtarg;  ///< A second point of interest, which the lean takes into account.
    Ref<RigidBody> rigid;      ///< The animal's body.
    Ref<Camera> camera;        ///< If set, `LerpFov` and `AddFov` act on it and not on the virtual camera.
    float rotspeed = 3;        ///< Share of the remaining turn covered per second.
    Vec3 offset{0, 2, -5};     ///< Of the pivot, before zoom.
    bool smooth = true;        ///< Whether the position is eased.
    float smoothval = 1;       ///< Scales the time that the easing takes.
    float orbittime = 2;       ///< Seconds that an orbit outlasts its drag.
    float fovscale = 0.5f;     ///< Degrees of view added for each m/s.
    COMPONENT(CamCont, targ, tpos, addtarg, rigid, camera, rotspeed, offset, smooth, smoothval, orbittime, fovscale);

    float zoom = 1;
    float resettimer = 0;    ///< The game time of the last orbit input.
    float accelaration = 0;  ///< Forward, and never negative.
    bool iorbit = false;     ///< Whether the last step was an orbit.

    void setflymode(bool b);
    void setglidemode(bool b) { gliding = b; }
    void DisableCam(bool value) { disable = value; }
    /// Shortens the view at the low quality levels.
    void QualityChanged();
    /// Follows the player, unless the rig has a target that lives.
    void playerchanged(SceneObject* player);
    void SetTarget(SceneObject* target);
    SceneObject* targx() const { return targ; }
    /// Gives the old target its rotation back and takes the new one.
    void targx(SceneObject& target);
    /// The pivot.
    SceneObject& GetCam() const { return Object().Child(0); }
    /// The body's sideways speed, positive to the left.
    float getVelocity() const;
    Vec3 AddNoise() const { return Vec3(0); }

    void UpdateZoom(float value);
    /// One step of easing the pivot towards `val` times its first offset.
    void SetZoom(float val, float smoothtime);

    void setorbit(bool val);
    /// Takes the orbit's angles from the view as it is.
    void SetOrbitCurr();
    void ResetOrbit();
    /// Takes them from the target's heading.
    void ResetToTarg(const SceneObject* = nullptr);
    /// Takes them from the direction to `obj`.
    void LookOrbit(SceneObject* obj);

    /// Single steps of easing, for scenes that drive the rig themselves.
    void LookTarget(Vec3 posx, float distance) { LookTarget(posx, distance, rotspeed); }
    void LookTarget(Vec3 posx, float distance, float speed);
    void LerpPos(Vec3 target, float smoothtime);
    void LerpFov(float fovn);
    void AddFov();
    /// Another way to follow, which never looks upward and tilts down at a near point of interest.
    void up2();

    /// Shakes the scene's rig for `mult` more seconds, harder the nearer `pos` is, and not at all from 90 m.
    static void Shake(Vec3 pos, float mult);

    OPERATIONS(setflymode, setglidemode, DisableCam, QualityChanged, playerchanged, SetTarget, UpdateZoom, setorbit,
               SetOrbitCurr, ResetOrbit, LookOrbit, LerpFov, AddFov, up2);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnSceneStart() override { SetUp(); }
    void OnPhysicsStep() override;

    void SetUp();
    void Follow();
    /// Gives `pos` and `rot` their places behind `point`.
    void PlaceBehind(Vec3 point);
    /// Whether this step is an orbit.
    bool StepOrbit();
    void AnswerSpeed();
    Vec3 NextShakeOffset();
    void TakeOrbitAngles(Quat rotation);

    Ref<VirtualCamera> virtualCamera_;
    Ref<CameraNoise> noise_;
    float fov = 60;         ///< At rest.
    Vec3 initvector{};      ///< `offset` as of the set-up.
    Quat trot = kIdentity;  ///< The target's local rotation as of the set-up.

    Quat rot = kIdentity;  ///< The eased rotation.
    Vec3 pos{};            ///< The point to follow.
    Vec3 lpos{};           ///< The eased position.
    Vec3 ofx{};            ///< The last sideways offset.
    float angy = 0;        ///< The lean that the body's turning rate gives.
    float angy2 = 0;       ///< The lean that the difference in heading gives.
    float lfspeed = 0;     ///< The forward speed.
    bool flying = false;
    bool gliding = false;

    float x = 0;  ///< The orbit's yaw, in degrees.
    float y = 0;  ///< Its pitch.
    bool onorbit = false;
    float switchorbit = 0;  ///< From 0, following, to 1, orbiting.

    float shake = 0;  ///< Seconds left.
    float shakemag = 0;

    // The velocities of the easings of `lpos`, the pivot, `angy`, `angy2` and the field of view.
    Vec3 posspeed{}, zoomvelocity{};
    float angyvelo = 0, angyvelo2 = 0, spee = 0;
};

}  // namespace vq
