#pragma once

#include "engine/scene/component.h"
#include "kits/vcam/composer.h"

namespace vq {

/// A shot that the real camera can take; a `CameraDirector` takes the enabled one of the highest priority.
///
/// The shot starts from this object's pose, and never moves the object. `CameraExtension`s beside it change the shot.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Lens lens;
    Ref<SceneObject> follow;  ///< What the body stage moves with.
    Ref<SceneObject> lookAt;  ///< Without one, the camera is turned as its object is.
    Composer composer;
    std::optional<float> blendTime;  ///< Seconds taken to change to this camera, in place of the director's.
    /// For a rig that is moved in physics steps: shows it between its last two poses, as bodies are shown, so that it
    /// does not judder when frames and steps are out of time.
    bool interpolate = false;
    COMPONENT(VirtualCamera, priority, lens, follow, lookAt, composer, blendTime, interpolate);

    /// Of those with the highest priority, the one enabled last; null if none is enabled.
    static VirtualCamera* Foremost();

    /// Works out the shot anew.
    const CameraState& Update(float seconds, float aspect);
    const CameraState& State() const { return state_; }
    /// The point that it keeps in the middle of the picture. Needs a look-at target.
    Vec3 AimPoint() const;
    /// Makes the next update jump to its goal, as after the target has been teleported.
    void Cut() { cut_ = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Gives the shot its raw pose, before the extensions of the body stage.
    virtual void Place(CameraState& state, float seconds);
    virtual Composer ActiveComposer() const { return composer; }

private:
    struct Pose {
        Vec3 position{};
        Quat rotation = kIdentity;
    };

    Routine RecordPhysicsPoses();
    void Aim(CameraState& state, float seconds) const;
    void RunExtensions(CameraStage stage, CameraState& state, float seconds);

    CameraState state_;
    bool cut_ = true;
    Pose stepBefore_, lastStep_;
    RoutineHandle recording_;
};

}  // namespace vq
