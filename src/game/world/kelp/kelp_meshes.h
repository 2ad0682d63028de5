#pragma once

#include "engine/math/curve.h"
#include "engine/render/mesh.h"

// In both meshes a vertex's y is the index of the node that it follows.

namespace vq {

/// A strand's tube; x and z are the direction around it.
std::shared_ptr<Mesh> BuildTentacleMesh(int rings, int segments);
/// A leaf, as wide along x as `shape` says for each share of its length.
std::shared_ptr<Mesh> BuildLeaveMesh(int rows, int columns, const Curve& shape);

}  // namespace vq
