#pragma once

#include <memory>
#include <vector>

#include "engine/render/instanced_renderer.h"
#include "engine/terrain/sunlight_map.h"

namespace vq {

/// A kind of tree, bush or rock that a terrain shows many times. Its origin is on the ground.
class TerrainProp : public Asset {
public:
    std::vector<InstancedRenderer::Level> levels;
    float solidRadius = 0;  ///< Of the upright capsule that stops an animal; 0 lets it pass.
    float solidHeight = 0;
    /// Of the upright capsule, a trigger, that a camera keeps in front of while animals brush through it; 0 for none.
    float screenRadius = 0;
    float screenHeight = 0;
    ShadeBall shade;
};

}  // namespace vq
