#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

namespace vq {

/// A rabbit or the like: wanders about its home, and bolts from a threat.
class SmallAnimal : public Component {
public:
    float range = 10;       ///< Half the side of the square in which it wanders.
    float speed = 5;        ///< It flees at one and a half times this.
    Ref<SceneObject> targ;  ///< The threat, which it forgets from 9 m.
    COMPONENT(SmallAnimal, range, speed, targ);

    Vec3 getRandom() const;
    /// Gives it a new home 50 m behind the camera.
    void Respawn();
    OPERATIONS(Respawn);

private:
    void OnSceneStart() override;
    void OnPhysicsStep() override;
    /// A player who comes into a trigger on it becomes the threat.
    void OnTriggerEnter(Collider& other) override;
    void Run(Vec3 direction, float haste, float response);

    Ref<RigidBody> rigid;
    Ref<Animator> anim;
    Vec3 start{};  ///< Its home.
    Vec3 t{};      ///< Where it is going.
    Vec3 lpos{};   ///< Where it was a step ago.
};

/// Does nothing; scenes may carry it.
struct SmallAnimalSpawner : Component {
    COMPONENT(SmallAnimalSpawner);
};

}  // namespace vq
