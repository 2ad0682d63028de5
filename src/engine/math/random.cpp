/*
 * Draws every number, angle and point from the one state that Bits advances, so adding or
 * reordering calls changes all later results for a seed.
 */
#include "engine/math/random.h"

#include <bit>

namespace vq {

Random::Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15u + 1) {
    Bits();
}

Random& Random::Shared() {
    static Random shared(0);
    return shared;
}

uint32_t Random::Bits() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(uint32_t((old >> 18 ^ old) >> 27), int(old >> 59));
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return float(Bits() >> 8) / float((1 << 24) - 1);
}

int Random::Range(int least, int top) {
    if (top <= least) return least;
    // Scales 32 random bits to the range without a modulo: for 0 to 6, a draw of 2147483648 gives
    // 3.
    return int(least + int64_t(Bits() * uint64_t(int64_t(top) - least) >> 32));
}

float Random::Range(float least, float most) {
    return LerpUnclamped(least, most, Value());
}

Vec2 Random::InUnitCircle() {
    const float angle = Value() * 2 * kPi;
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height spreads points
    // evenly.
    const float height = Range(-1.0f, 1.0f), angle = Value() * 2 * kPi, radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace vq
