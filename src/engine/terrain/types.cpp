/*
 * Makes the terrain component types known to the content registry.
 */
#include "engine/content/registry.h"
#include "engine/terrain/on_ground.h"
#include "engine/terrain/terrain.h"

namespace vq {

void RegisterTerrainTypes() {
    RegisterTypes<Terrain, OnGround>();
}

}  // namespace vq
