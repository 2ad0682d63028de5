#pragma once

#include "base/fields.h"
#include "engine/render/texture.h"
#include "engine/terrain/terrain_data.h"

namespace vq::art {

/// A land from above, north up, with shaded hills and the sea at height 0.
struct LandMap {
    std::shared_ptr<TerrainData> land;
    int size = 320;  ///< Pixels along each side.
    Color shallow = Color::Hex(0x8ee6e0);
    Color deep = Color::Hex(0x3f9fe0);
    RECORD(LandMap, land, size, shallow, deep);

    std::shared_ptr<Texture> Build() const;
};

}  // namespace vq::art
