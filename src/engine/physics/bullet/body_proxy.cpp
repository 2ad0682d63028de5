/*
 * Mirrors a `RigidBody` in a Bullet body. `Push` copies pose, velocity and gathered forces in, and
 * `Pull` copies the result out, so the simulation step belongs between them. Adding or removing a
 * collider just sets `reshaped_`; the next `Push` rebuilds the compound shape. Bullet takes a
 * body's origin as its centre of mass, so children are shifted by `-center_` and `Pull` shifts the
 * pose back.
 */
#include "engine/physics/bullet/body_proxy.h"

#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/physics.h"

namespace vq {
namespace {

// Bullet treats a mass of zero as immovable, so dynamic bodies are held above it.
constexpr float kLightest = 1e-4f;

/// 1 for each axis that is free, 0 for each that is frozen.
Vec3 FreeAxes(glm::ivec3 frozen) {
    return glm::equal(frozen, glm::ivec3(0));
}

Vec3 Damped(Vec3 velocity, float drag) {
    // Dividing, unlike subtracting a share, cannot reverse the velocity however large the drag: a
    // product of 1 halves it, 3 quarters it.
    return IsFinite(velocity) ? velocity / (1 + drag * Time::kPhysicsStep) : Vec3(0);
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& body) : owner_(body) {
    simulated_.setUserPointer(this);
    // `Push` applies gravity itself, so that `useGravity` can switch it per body.
    simulated_.setFlags(BT_DISABLE_WORLD_GRAVITY);
    PhysicsWorld::Get().bodies.push_back(this);
}

BodyProxy::~BodyProxy() {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Joints let go first, since Bullet constraints refer to the bodies they connect.
    for (JointProxy* joint : world.joints) joint->Release(*this);
    if (simulated_.isInWorld()) world.dynamics.removeRigidBody(&simulated_);
    std::erase(world.bodies, this);
}

void BodyProxy::Add(ColliderProxy& collider) {
    colliders_.push_back(&collider);
    reshaped_ = true;
}

void BodyProxy::Remove(ColliderProxy& collider) {
    std::erase(colliders_, &collider);
    reshaped_ = true;
}

// Needs at least one solid. A negative index becomes huge as `size_t` and also falls back to the
// first.
ColliderProxy& BodyProxy::ColliderAt(int child) const {
    // A concave child reports its triangle in place of itself.
    return *solids_[size_t(child) < solids_.size() ? child : 0];
}

btTransform BodyProxy::Pose() const {
    return ToBullet(owner_.WorldCenterOfMass(), owner_.Object().Rotation());
}

void BodyProxy::Reshape() {
    btDiscreteDynamicsWorld& dynamics = PhysicsWorld::Get().dynamics;
    // Bullet chooses collision filtering when a body is added, so a change between kinematic and
    // dynamic needs removal and a fresh add.
    if (simulated_.isInWorld()) dynamics.removeRigidBody(&simulated_);

    // The compound's children are added in this order, which lets `ColliderAt` use a child index
    // directly.
    solids_ = colliders_;
    std::erase_if(solids_, [](const ColliderProxy* collider) { return collider->owner.isTrigger; });
    Bounds extent;
    for (const ColliderProxy* solid : solids_) extent.Enclose(BoundsOf(*solid->Shape().solid, solid->PoseInBody()));
    // An explicit centre is scaled with the object; otherwise the middle of the solids' bounding
    // box stands in.
    center_ = owner_.centerOfMass ? *owner_.centerOfMass * owner_.Object().Scale() : extent.Center();

    compound_ = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const ColliderProxy* solid : solids_) {
        const ColliderShape& shape = solid->Shape();
        compound_->addChildShape(ToBullet(-center_, kIdentity) * solid->PoseInBody(),
                                 shape.hull && !owner_.isKinematic ? shape.hull.get() : shape.solid.get());
    }
    if (solids_.empty()) {
        simulated_.setCollisionShape(&nothing_);
    } else {
        simulated_.setCollisionShape(compound_.get());
        // Inertia is proportional to mass, so it is computed for 1 and multiplied in `Push`; a new
        // mass needs no reshaping.
        compound_->calculateLocalInertia(1, unitInertia_);
        solids_.front()->ApplyMaterial(simulated_);
    }

    simulated_.setCollisionFlags(owner_.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    simulated_.setWorldTransform(Pose());
    // Bullet derives a kinematic body's velocity from the gap between these two transforms;
    // setting both avoids a false jump.
    simulated_.setInterpolationWorldTransform(Pose());
    dynamics.addRigidBody(&simulated_);
    simulated_.forceActivationState(DISABLE_DEACTIVATION);
}

void BodyProxy::Push() {
    if (std::exchange(reshaped_, false) || owner_.isKinematic != simulated_.isKinematicObject()) Reshape();
    const float mass = owner_.isKinematic ? 0 : std::max(owner_.mass, kLightest);
    simulated_.setMassProps(mass, unitInertia_ * mass);
    simulated_.setWorldTransform(Pose());
    // World inertia depends on rotation and mass, so this follows both.
    simulated_.updateInertiaTensor();

    // Taken even when kinematic, so that forces do not pile up and burst out once the body turns
    // dynamic.
    const Vec3 force = std::exchange(owner_.force_, Vec3(0));
    const Vec3 torque = std::exchange(owner_.torque_, Vec3(0));
    if (owner_.isKinematic) return;
    const Vec3 moves = FreeAxes(owner_.constraints.position);
    const Vec3 turns = FreeAxes(owner_.constraints.rotation);
    // Bullet applies these factors as forces are added, so they must be set before the calls
    // below.
    simulated_.setLinearFactor(ToBullet(moves));
    simulated_.setAngularFactor(ToBullet(turns));
    simulated_.setLinearVelocity(ToBullet(Damped(owner_.velocity, owner_.drag) * moves));
    simulated_.setAngularVelocity(ToBullet(Damped(owner_.angularVelocity, owner_.angularDrag) * turns));
    simulated_.applyCentralForce(ToBullet(owner_.useGravity ? force + Physics::kGravity * mass : force));
    simulated_.applyTorque(ToBullet(torque));
}

void BodyProxy::Pull() {
    // Kinematic bodies receive the velocities Bullet derived from their motion but keep their own
    // pose.
    owner_.velocity = FromBullet(simulated_.getLinearVelocity());
    owner_.angularVelocity = FromBullet(simulated_.getAngularVelocity());
    if (owner_.isKinematic) return;
    const btTransform& pose = simulated_.getWorldTransform();
    const Quat rotation = FromBullet(pose.getRotation());
    // With no rotation, a centre of mass at height 5 and `center_` at height 1 put the object at
    // height 4.
    owner_.Object().SetPose(FromBullet(pose.getOrigin()) - rotation * center_, rotation);
}

}  // namespace vq
