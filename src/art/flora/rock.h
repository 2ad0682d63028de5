#pragma once

#include "art/flora/foliage_mesh.h"

namespace vq::art {

struct Stone : PropGenerator {
    Color low = Color::Hex(0xa299a8);  ///< At the foot, and higher up.
    Color high = Color::Hex(0xd2c6bb);
    Color cap = Color::Hex(0x8cc45a, 0);  ///< Moss or snow on what faces up; alpha is how much.
    RECORD(Stone, low, high, cap);

    Color ColorAt(float heightShare, Vec3 normal) const;
};

/// A worn, many-sided stone, partly sunk into the ground.
struct Rock : Stone {
    Vec3 size{1.3f, 1, 1.1f};  ///< Its radii.
    RECORD(Rock, size);

    std::shared_ptr<TerrainProp> Build() const;
};

/// A natural arch that spans the x axis, with its feet well below its origin. For the foliage shader.
struct RockArchMesh : Stone {
    float span = 40;  ///< Between the middles of its legs.
    float height = 26;
    float thickness = 6;  ///< Radius at the top.
    RECORD(RockArchMesh, span, height, thickness);

    std::shared_ptr<Mesh> Build() const;
};

}  // namespace vq::art
