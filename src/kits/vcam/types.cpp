/*
 * Registers the kit's types with the engine's content registry in one call, so a type added to the
 * kit has to join this list.
 */
#include "engine/content/registry.h"
#include "kits/vcam/camera_bodies.h"
#include "kits/vcam/camera_collider.h"
#include "kits/vcam/camera_director.h"
#include "kits/vcam/camera_impulse.h"
#include "kits/vcam/free_look_camera.h"

namespace vq {

void RegisterVirtualCameraTypes() {
    RegisterTypes<VirtualCamera, FreeLookCamera, CameraDirector, CameraFollow, CameraDolly, CameraCollider, CameraNoise,
                  NoiseProfile, CollisionImpulseSource, ImpulseListener>();
}

}  // namespace vq
