#pragma once

#include "art/shapes/plain_meshes.h"

namespace vq::art {

/// Blades of grass and flowers on stems, for the grass shader. An instance costs as much as several triangles, so one
/// stands for a whole patch. A blade is one triangle; a bloom is a square, on which `extras` holds (x, y, 1).
struct TuftMesh : MeshGenerator<TuftMesh> {
    int blades = 10;
    int blooms = 0;
    float radius = 0.5f;
    float height = 0.5f;
    float bladeWidth = 0.1f;
    float bloomRadius = 0.1f;
    RECORD(TuftMesh, blades, blooms, radius, height, bladeWidth, bloomRadius);

    MeshData Geometry() const;
};

}  // namespace vq::art
