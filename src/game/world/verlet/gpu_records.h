#pragma once

#include <cstdint>

#include "engine/math/vector.h"

// The records that Verlet kernels share with the CPU; `shaders/include/verlet.glsl` is their other half.

namespace vq {

/// A point mass, in its owner's frame.
struct GPUNode {
    Vec3 position{0};
    Vec3 prev{0};         ///< Where it was one step ago.
    float decay = 0;      ///< The share of its velocity that a step leaves it.
    uint32_t stable = 0;  ///< 1 holds it in place.
};

/// Keeps nodes `a` and `b` at a distance.
struct GPUEdge {
    GPUEdge() = default;
    GPUEdge(int a, int b, float length) : a(a), b(b), length(length) {}

    int32_t a = 0;
    int32_t b = 0;
    float length = 0;
};

/// "Leaf node": a node that is only a position.
struct LeaveNode {
    Vec3 position{0};
};

static_assert(sizeof(GPUNode) == 32 && sizeof(GPUEdge) == 12 && sizeof(LeaveNode) == 12);

}  // namespace vq
