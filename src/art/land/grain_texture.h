#pragma once

#include "base/fields.h"
#include "engine/render/texture.h"

namespace vq::art {

/// What the ground looks like from close by, as tiling variations round a middle grey: layered rock in red, sand with
/// pebbles in green, strokes of grass in blue.
struct GrainTexture {
    int size = 512;
    RECORD(GrainTexture, size);

    std::shared_ptr<Texture> Build() const;
};

}  // namespace vq::art
