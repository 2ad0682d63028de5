#pragma once

#include "art/creature/body/flesh_field.h"

namespace vq::art {

/// Bare triangles of the right half of a body. The points of its open edge have x exactly 0.
struct HalfShell {
    std::vector<Vec3> positions;
    std::vector<Surface::Triangle> triangles;
};

/// Meshes the skin with one point in each grid cell that it passes through.
HalfShell BuildSurfaceNet(const FleshField& field, float cellSize);

}  // namespace vq::art
