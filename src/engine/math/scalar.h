#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vq {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike `std::clamp`, defined when the limits are crossed: `least` is tested first.
constexpr float Clamp(float value, float least, float most) {
    return value < least ? least : value > most ? most : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

/// `t` is clamped to 0…1, here and in every other `Lerp`.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Where `value` lies between `a` and `b`, clamped to 0…1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// Eases from 0 at `from` to 1 at `to`, which may be the smaller.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}
constexpr float MoveTowards(float value, float target, float step) {
    return value + Clamp(target - value, -step, step);
}
/// The share of the remaining way that easing at `rate` per second covers in `seconds`, at any frame rate.
inline float EaseShare(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// `value` wrapped into 0…`length`.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}
/// The short way from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return int(std::lrint(value));
}
inline int FloorToInt(float value) {
    return int(std::floor(value));
}
inline int CeilToInt(float value) {
    return int(std::ceil(value));
}

}  // namespace vq
