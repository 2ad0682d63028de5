#pragma once

#include "engine/scene/component.h"

namespace vq {

class Camera;
class RigidBody;

/// Keeps its object over a target, between two heights.
class FollowConstraint : public Component {
public:
    Ref<SceneObject> target;
    float miny = 0;
    float maxy = 0;
    float addy = 0;  ///< Metres above the target.
    COMPONENT(FollowConstraint, target, miny, maxy, addy);

private:
    void OnFrame() override;
};

/// Turns its object's front to a camera.
class LookAtCamera : public Component {
public:
    Ref<Camera> lookAtCamera;  ///< Without one, the main camera.
    bool once = false;         ///< Only when the scene starts.
    COMPONENT(LookAtCamera, lookAtCamera, once);

    void LookCam();
    OPERATIONS(LookCam);

private:
    void OnSceneStart() override;
    void OnFrame() override;
};

/// Leaves its parent, and shows a body's position carried on by its velocity between physics steps.
class SmoothTransform : public Component {
public:
    Ref<SceneObject> targ;  ///< The body's object.
    Ref<RigidBody> rigid;
    float time = 0.1f;  ///< Not read.
    COMPONENT(SmoothTransform, targ, rigid, time);

private:
    void OnSceneStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    Vec3 lpos{};  ///< The target's position at the last step.
    Vec3 addt{};  ///< How far it has probably gone since.
};

}  // namespace vq
