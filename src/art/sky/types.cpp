/*
 * Makes the sky's meshes and cloud picture known to the content registry.
 */
#include "art/sky/cloud_mesh.h"
#include "art/sky/sky_mesh.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterSkyArtTypes() {
    using namespace art;
    RegisterTypes<SkyMesh, CloudTexture, CloudMesh>();
}

}  // namespace vq
