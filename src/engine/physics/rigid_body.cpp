/*
 * Keeps a body proxy while enabled, and gathers forces and torques for it between steps.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/bullet/body_proxy.h"

namespace vq {
namespace {

void ReattachColliders(const SceneObject& object) {
    // Rebuilt colliders can look for their body anew, now that this one has come or gone.
    for (Collider* collider : object.GetAllInChildren<Collider>()) collider->Rebuild();
}

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

Vec3 RigidBody::WorldCenterOfMass() const {
    return Object().Position() + Object().DirectionToWorld(proxy_ ? proxy_->Center() : Vec3(0));
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 point) {
    force_ += force;
    // A force whose line runs through the centre of mass adds no torque.
    torque_ += Cross(point - WorldCenterOfMass(), force);
}

void RigidBody::OnEnable() {
    proxy_ = std::make_unique<BodyProxy>(*this);
    ReattachColliders(Object());
}

void RigidBody::OnDisable() {
    proxy_.reset();
    ReattachColliders(Object());
}

}  // namespace vq
