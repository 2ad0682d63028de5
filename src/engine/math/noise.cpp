/*
 * Blends the slopes of the four lattice points around a position into smooth noise. Each point's
 * slope comes from a hash of its coordinates alone, so neighbouring cells agree along their shared
 * edge.
 */
#include "engine/math/noise.h"

#include <cstdint>

#include "engine/math/scalar.h"

namespace vq {
namespace {

/// The height at (dx, dy) from a lattice point, on the slope that the point's hash picks.
float Slope(uint32_t x, uint32_t y, float dx, float dy) {
    constexpr float kLong = 0.9238795f, kShort = 0.3826834f;
    uint32_t hash = x * 0x9E3779B1u ^ y * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    // The shift leaves three bits: two flip signs and one picks the steeper axis, which makes
    // eight directions.
    hash = (hash ^ hash >> 13) * 0x297A2D39u >> 29;
    if (hash & 1) dx = -dx;
    if (hash & 2) dy = -dy;
    return hash & 4 ? dx * kLong + dy * kShort : dx * kShort + dy * kLong;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    const float left = std::floor(x), bottom = std::floor(y), dx = x - left, dy = y - bottom;
    // Going through int64_t makes negative cells wrap: -1 becomes 4294967295, and ix + 1 wraps
    // back to 0.
    const uint32_t ix = int64_t(left), iy = int64_t(bottom);
    const float low = LerpUnclamped(Slope(ix, iy, dx, dy), Slope(ix + 1, iy, dx - 1, dy), Fade(dx));
    const float high = LerpUnclamped(Slope(ix, iy + 1, dx, dy - 1), Slope(ix + 1, iy + 1, dx - 1, dy - 1), Fade(dx));
    return Clamp01(0.5f + LerpUnclamped(low, high, Fade(dy)) * 0.7071068f);
}

}  // namespace vq
