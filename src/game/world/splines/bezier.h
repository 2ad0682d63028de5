#pragma once

#include <array>
#include <span>

#include "engine/math/vector.h"

namespace vq {

/// Cubic Bezier curves. `t` is clamped to 0…1.
struct Bezier {
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    /// The length of a chain of segments that share their ends. Points left over are ignored.
    static float GetTotalLenght(std::span<const Vec3> points);
    /// One segment's length, taken from control polygons that are short or nearly straight.
    static float BezierSingleLength(const std::array<Vec3, 4>& p);
};

}  // namespace vq
