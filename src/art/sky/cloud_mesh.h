#pragma once

#include "art/shapes/plain_meshes.h"
#include "engine/math/color.h"

namespace vq::art {

/// A cloud to stand on: round billows that merge into one soft body, with a top that is nearly level. Its middle is
/// on its origin.
struct CloudMesh : MeshGenerator<CloudMesh> {
    Vec3 size{7, 2.4f, 7};  ///< Width, thickness and depth, in metres.
    float top = 0.4f;       ///< Height of the level top above the origin; billows at its rim rise a little over it.
    int billows = 11;
    int seed = 1;
    Color sky = Color::Hex(0xffffff);    ///< Where it faces the sky,
    Color under = Color::Hex(0xe4e0f6);  ///< and where it faces the ground.
    RECORD(CloudMesh, size, top, billows, seed, sky, under);

    MeshData Geometry() const;
};

}  // namespace vq::art
