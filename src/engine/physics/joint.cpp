/*
 * Keeps a joint proxy while the component is enabled, built on the object's own body.
 */
#include "engine/physics/joint.h"

#include "engine/physics/bullet/joint_proxy.h"

namespace vq {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() {
    proxy_ = std::make_unique<JointProxy>(*this, Require<RigidBody>());
}

void Joint::OnDisable() {
    proxy_.reset();
}

}  // namespace vq
