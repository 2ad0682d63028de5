/*
 * Adds the types for lands, maps, water meshes and grain textures to the registry.
 */
#include "art/land/grain_texture.h"
#include "art/land/land.h"
#include "art/land/land_map.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterLandTypes() {
    using namespace art;
    RegisterTypes<Land, LandMap, WaterMesh, GrainTexture>();
}

}  // namespace vq
