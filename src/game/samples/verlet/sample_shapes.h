#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace vq {

/// The point under the mouse, `depth` beyond the main camera's near plane.
inline Vec3 PointUnderMouse(float depth) {
    const Camera& camera = *Camera::Main();
    return camera.ScreenToWorld(Vec3(Input::MousePosition(), camera.nearPlane + depth));
}

/// Calls `join(a, b)` for each edge of a cloth whose nodes are numbered row by row: for each node the edge to its
/// right, then the one below. The cloth's kernel finds a node's edges by this order.
void ForEachClothEdge(int rows, int columns, auto join) {
    for (int node = 0; node < rows * columns; ++node) {
        if ((node + 1) % columns != 0) join(node, node + 1);
        if (node / columns + 1 < rows) join(node, node + columns);
    }
}

/// Where a cloth's node lies at first, for edges of length 1.
inline Vec3 ClothPlace(int node, int columns) {
    return {float(node % columns) - float(columns) / 2, 0, float(node / columns)};
}

}  // namespace vq
