#pragma once

#include "art/flora/foliage_mesh.h"

namespace vq::art {

/// A leaning trunk with a head of arching fronds.
struct Palm : PropGenerator {
    float height = 8;
    float lean = 2;  ///< How far the head hangs from above the foot.
    int fronds = 12;
    float frondLength = 4.6f;
    Color bark = Color::Hex(0xb8946a);
    Color low = Color::Hex(0x3c9a52);  ///< A frond at its stalk, and at its tip.
    Color high = Color::Hex(0x9edb5c);
    RECORD(Palm, height, lean, fronds, frondLength, bark, low, high);

    std::shared_ptr<TerrainProp> Build() const;
};

}  // namespace vq::art
