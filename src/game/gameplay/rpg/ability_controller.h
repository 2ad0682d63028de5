#pragma once

#include "base/name_id.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace vq {

class Animator;
class RigidBody;

/// What an `AbilityController` runs, one at a time, in each physics step.
class Ability {
public:
    /// Computes the step into the controller's `velocity` and `angular`, and gives the ability that runs next: itself,
    /// another, or null to let the controller choose again.
    virtual Ability* OnUpdate(float deltaTime) = 0;
    /// Whether it takes over at the obstacle that the controller's forward ray hit.
    virtual bool Contact(SceneObject& t) = 0;
    /// A request to leave it.
    virtual bool Drop() = 0;
    /// It is being handed over to.
    virtual void Disabled() = 0;

protected:
    ~Ability() = default;
};

/// The animator tags at which the motor stands aside and skills may not be cast.
inline const NameId kSkillTag = "skill", kKeepyTag = "keepy";

/// A small rigid-body motor for a character of the role-playing layer. In each physics step it probes the ground and
/// the way ahead, lets the current ability compute the velocity, and gives that to the body. It stands aside while
/// the animator enters a state tagged "skill" or "keepy".
class AbilityController : public Component {
public:
    LayerMask ground;  ///< Of the ground and obstacle rays.
    float size = 1;    ///< Grounded below half of it; the obstacle ray starts a quarter of it up.
    bool useGravity = true;
    bool canUseSkill = true;  ///< Skills may be cast.
    COMPONENT(AbilityController, ground, size, useGravity, canUseSkill);

    Ref<Animator> anim;
    Ref<RigidBody> rigid;
    Vec3 velocity{};                  ///< The step's working velocity.
    Vec3 angular{};                   ///< And its angular velocity, in radians per second.
    std::vector<Ability*> abilities;  ///< Components of its own object, in their order, so they live as long.
    bool isGrounded = false;
    bool lGrounded = false;  ///< `isGrounded` of the step before.
    bool isInAir = false;
    float height = 0;  ///< Above the ground less 1, or 400 when there is none.
    bool isColliding = false;
    Ref<SceneObject> collideTransform;
    Vec3 collideNormal{};
    Vec3 collidePos{};
    Vec3 groundNormal = kUp;
    Ability* currentAbility = nullptr;
    NameId tagHash;         ///< Of the state being entered.
    NameId currentTagHash;  ///< Of the state being played.

    /// The first ability that claims the obstacle.
    Ability* Contacts();
    /// Takes the step's velocities from the animator.
    void SetToAnim();
    /// The angular velocity that turns `up` of the body toward `up`.
    Vec3 StabilizeUp(Vec3 up) const;
    /// The same measured on one of the body's own axes.
    Vec3 StabilizeAxis(Vec3 axis, Vec3 up) const;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    void Probe();
    void RunAbilities(float dt);

    bool _blockSet = false;
};

/// An empty marker that scenes may carry.
class AttackRay : public Component {
public:
    COMPONENT(AttackRay);
};

}  // namespace vq
