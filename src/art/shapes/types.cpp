/*
 * Makes the plain meshes and textures known to the content registry, the meshes in one call and
 * the textures in another.
 */
#include "art/shapes/plain_meshes.h"
#include "art/shapes/plain_textures.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterShapeTypes() {
    using namespace art;
    RegisterTypes<BoxMesh, SphereMesh, CylinderMesh, PlaneMesh, QuadMesh, TorusMesh, LatheMesh, CompoundMesh>();
    RegisterTypes<SoftDotTexture, StarTexture, HeartTexture, NoiseTexture, GradientTexture>();
}

}  // namespace vq
