#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

namespace vq {

/// A little companion that leaves its place on the animal and trails beside it. It ends with its owner.
class Pet : public Component {
public:
    Ref<SceneObject> target;     ///< The owner; by default the top of the tree that it starts in.
    Ref<SceneObject> attachPos;  ///< Where a walking pet sits while it has no ground.
    bool isGrounded = false;     ///< It walks, and does not hover.
    float noisescale = 1;        ///< How far it wobbles.
    Vec3 offset{0, 1, 0};        ///< From the owner, in the world.
    float movescale = 0.5f;      ///< The animator's forward value for each metre that it lags.
    COMPONENT(Pet, target, attachPos, isGrounded, noisescale, offset, movescale);

private:
    void OnSceneStart() override;
    void OnPhysicsStep() override;

    Vec3 Goal(int side) const;
    void Follow(Vec3 goal, int side);
    void ClimbOn();

    Ref<Animator> animator;
    Ref<RigidBody> rb;
    Vec3 _movement{};      ///< Turn, climb and speed as the animator gets them.
    Vec3 velocity{};       ///< Of its easing.
    int lside = 1;         ///< 1 on the owner's right, -1 on the left.
    float attachanim = 0;  ///< Seconds spent climbing on.
    bool OnGround = false;
};

}  // namespace vq
