#pragma once

#include "art/flora/foliage_mesh.h"

namespace vq::art {

/// A fir: skirts of needles, one above the other.
struct Conifer : PropGenerator {
    float height = 14;
    float radius = 3.6f;
    int tiers = 6;
    Color bark = Color::Hex(0x80604a);
    Color inner = Color::Hex(0x23685a);  ///< A skirt under the one above it, and at its hem; a white hem is snow.
    Color hem = Color::Hex(0x55ac6c);
    RECORD(Conifer, height, radius, tiers, bark, inner, hem);

    std::shared_ptr<TerrainProp> Build() const;
};

}  // namespace vq::art
