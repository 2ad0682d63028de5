#include "engine/content/registry.h"
#include "engine/physics/height_field_collider.h"
#include "engine/physics/interpolated_pose.h"
#include "engine/physics/joint.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/wheel.h"

namespace vq {

void RegisterPhysicsTypes() {
    RegisterTypes<PhysicsMaterial, RigidBody, InterpolatedPose, BoxCollider, SphereCollider, CapsuleCollider,
                  HeightFieldCollider, ObstacleCollider, Joint, Wheel>();
}

}  // namespace vq
