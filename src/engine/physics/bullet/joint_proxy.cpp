/*
 * Keeps a point-to-point constraint in the dynamics world for as long as a joint has two different
 * running bodies. `Push` runs before each step, after the bodies have been pushed: it drops a
 * constraint whose ends have changed, makes a new one where it can, and sets the pivots afresh.
 */
#include "engine/physics/bullet/joint_proxy.h"

#include "engine/physics/bullet/physics_world.h"

namespace vq {
namespace {

/// How fast anchors that are far apart are drawn together, in metres per second. Unlimited, it would be a catapult.
constexpr float kReelingSpeed = 8;
/// The share of a gap that is closed in one step.
constexpr float kStiffness = 0.4f;

}  // namespace

JointProxy::JointProxy(Joint& joint, RigidBody& body) : owner_(joint), body_(&body) {
    PhysicsWorld::Get().joints.push_back(this);
}

JointProxy::~JointProxy() {
    Unhitch();
    std::erase(PhysicsWorld::Get().joints, this);
}

void JointProxy::Push() {
    const std::array ends{BodyProxy::Of(body_), BodyProxy::Of(owner_.connectedBody)};
    if (ends != ends_) Unhitch();
    if (!ends[0] || !ends[1] || ends[0] == ends[1]) return;

    const SceneObject& other = owner_.connectedBody->Object();
    const Vec3 near = owner_.Object().PointToWorld(owner_.anchor);
    if (!constraint_) {
        // Taken only when the constraint is made, so the bodies' placing at that moment becomes
        // the pose that the joint holds.
        if (owner_.autoConfigureConnectedAnchor) owner_.connectedAnchor = other.PointToLocal(near);
        ends_ = ends;
        const btVector3 unset(0, 0, 0);
        constraint_ =
            std::make_unique<btPoint2PointConstraint>(ends[0]->Simulated(), ends[1]->Simulated(), unset, unset);
        PhysicsWorld::Get().dynamics.addConstraint(constraint_.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    }
    const Vec3 far = other.PointToWorld(owner_.connectedAnchor);
    // Pivots go through world space because a simulated body's origin is its centre of mass, not
    // its object's origin.
    constraint_->setPivotA(ends[0]->Simulated().getWorldTransform().invXform(ToBullet(near)));
    constraint_->setPivotB(ends[1]->Simulated().getWorldTransform().invXform(ToBullet(far)));
    // A share e of a gap closes at e * gap / step. With a step of 0.02 s, a gap of 2 m would get
    // min(0.4, 0.08) = 0.08, which is 8 m/s. A gap of zero divides to infinity and leaves 0.4.
    constraint_->setParam(BT_CONSTRAINT_ERP,
                          std::min(kStiffness, kReelingSpeed * Time::kPhysicsStep / Distance(near, far)));
}

void JointProxy::Release(const BodyProxy& body) {
    if (ends_[0] == &body || ends_[1] == &body) Unhitch();
}

void JointProxy::Unhitch() {
    // The world holds a plain pointer, so the constraint is removed there before it is freed.
    if (constraint_) PhysicsWorld::Get().dynamics.removeConstraint(constraint_.get());
    constraint_.reset();
    ends_ = {};
}

}  // namespace vq
