/*
 * Names the physics components and the material asset to the content registry in a single call, so
 * a new type of this kind has to be added to the list here.
 */
#include "engine/content/registry.h"
#include "engine/physics/cloth.h"
#include "engine/physics/height_field_collider.h"
#include "engine/physics/interpolated_pose.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/wheel.h"

namespace vq {

void RegisterPhysicsTypes() {
    RegisterTypes<PhysicsMaterial, RigidBody, InterpolatedPose, BoxCollider, SphereCollider, CapsuleCollider,
                  HeightFieldCollider, ObstacleCollider, MeshCollider, Joint, Wheel, Cloth>();
}

}  // namespace vq
