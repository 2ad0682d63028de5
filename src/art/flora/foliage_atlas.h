#pragma once

#include "base/fields.h"
#include "engine/render/texture.h"

namespace vq::art {

/// The pictures of the atlas. All are grey: colour comes from the vertices.
enum class FoliageTile { Leaves, Petals, Needles, Frond, Bark, Stone, Flower, Plain };

/// Where a tile's own (0, 0) to (1, 1) lies in the atlas.
Vec2 AtlasUv(FoliageTile tile, Vec2 uv);

/// The one texture of all trees, bushes and rocks, so that they share a material.
struct FoliageAtlas {
    int tileSize = 256;
    RECORD(FoliageAtlas, tileSize);

    std::shared_ptr<Texture> Build() const;
};

}  // namespace vq::art
