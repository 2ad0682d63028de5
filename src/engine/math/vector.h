#pragma once

// Space is left-handed: x points right, y up and z forward.

#include <glm/glm.hpp>

#include "base/standard_types.h"
#include "engine/math/scalar.h"

namespace vq {

/// GLM leaves these uninitialised: give members a value, as in `Vec3 offset{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

template <int N>
using Vector = glm::vec<N, float>;

template <int N>
float Dot(Vector<N> a, Vector<N> b) {
    return glm::dot(a, b);
}
template <int N>
float Length(Vector<N> v) {
    return glm::length(v);
}
template <int N>
float LengthSquared(Vector<N> v) {
    return Dot(v, v);
}
template <int N>
float Distance(Vector<N> a, Vector<N> b) {
    return Length(a - b);
}
template <int N>
Vector<N> Lerp(Vector<N> a, Vector<N> b, float t) {
    return a + (b - a) * Clamp01(t);
}
template <int N>
Vector<N> LerpUnclamped(Vector<N> a, Vector<N> b, float t) {
    return a + (b - a) * t;
}

/// Zero for a vector too short to have a direction.
template <int N>
Vector<N> Normalize(Vector<N> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vector<N>(0);
}

template <int N>
Vector<N> ClampLength(Vector<N> v, float most) {
    const float length = Length(v);
    return length > most && length > 0 ? v * (most / length) : v;
}

template <int N>
Vector<N> MoveTowards(Vector<N> value, Vector<N> target, float step) {
    return value + ClampLength(target - value, step);
}

template <int N>
bool IsFinite(Vector<N> v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// `v` without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return matrix * Vec4(vector, 0);
}

Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// In degrees, 0…180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
/// Positive when the turn from `from` to `to` is a positive rotation about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Turns the direction evenly and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);

/// Reads `[x, y, z]`, or one number for all.
void ReadNumbers(std::span<float> numbers, const Json& source);

template <int N, class T>
void ReadVector(glm::vec<N, T>& value, const Json& source, Reader&) {
    Vector<N> numbers;
    ReadNumbers({&numbers.x, N}, source);
    value = numbers;
}

template <int N, class T>
Json WriteVector(const glm::vec<N, T>& value) {
    Json::List list;
    for (int i = 0; i < N; ++i) list.push_back(leaf::WriteFloat(value[i]));
    return list;
}

template <int N, class T>
struct Describe<glm::vec<N, T>> : DescribeLeaf<glm::vec<N, T>, ReadVector<N, T>, WriteVector<N, T>> {};

}  // namespace vq
