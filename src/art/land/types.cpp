#include "art/land/grain_texture.h"
#include "art/land/land.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterLandTypes() {
    using namespace art;
    RegisterTypes<Land, WaterMesh, GrainTexture>();
}

}  // namespace vq
