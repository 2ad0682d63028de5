#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace vq {

/// `a * b` turns by `b` first. Content writes a rotation as Euler degrees.
using Quat = glm::quat;

inline constexpr Quat kIdentity{1, 0, 0, 0};

/// Degrees about x (pitch, positive looks down), y (yaw, positive turns right) and z, applied z, x, y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
/// Each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

/// The identity for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns z to `forward`, with y as near to `up` as it can be. The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn between two directions.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// In degrees, 0…180.
float Angle(Quat a, Quat b);

/// Both take the short arc and clamp `t`. `Nlerp` is the cheaper, and slightly uneven in speed.
Quat Slerp(Quat a, Quat b, float t);
Quat Nlerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float degrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

void ReadRotation(Quat& value, const Json& source, Reader&);
template <>
struct Describe<Quat> : DescribeLeaf<Quat, ReadRotation> {};

}  // namespace vq
