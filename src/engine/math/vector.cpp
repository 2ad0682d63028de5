/*
 * Projects, measures and blends vectors, with an answer even for those too short to have a
 * direction, and fills number spans from content.
 */
#include "engine/math/vector.h"

#include <fmt/core.h>

#include "engine/math/rotation.h"

namespace vq {

Vec3 Project(Vec3 v, Vec3 onto) {
    const float lengthSquared = LengthSquared(onto);
    // A zero `onto` gives zero, so `ProjectOnPlane` with a zero normal returns `v` unchanged.
    return lengthSquared > 1e-20f ? onto * (Dot(v, onto) / lengthSquared) : Vec3(0);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

float Angle(Vec3 a, Vec3 b) {
    // Adding zero turns a negative zero, for which the answer would be 180, into a positive one.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // `Sign` gives 1 for zero, so opposite vectors read as 180 whatever the axis.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (Normalize(a) == Vec3(0) || Normalize(b) == Vec3(0)) return Lerp(a, b, t);
    // Halfway from (2, 0, 0) to (0, 0, 4) the direction has turned 45° and the length is 3.
    return Slerp(kIdentity, FromToRotation(a, b), t) * Normalize(a) * Lerp(Length(a), Length(b), t);
}

void ReadNumbers(std::span<float> numbers, const Json& source) {
    if (source.IsNumber()) {
        std::ranges::fill(numbers, source.AsNumber());
    } else if (source.IsList() && source.AsList().size() == numbers.size()) {
        std::ranges::transform(source.AsList(), numbers.begin(), &Json::AsNumber);
    } else {
        source.Fail(fmt::format("expected a list of {} numbers, or one number for all", numbers.size()));
    }
}

}  // namespace vq
