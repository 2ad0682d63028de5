/*
 * Builds quaternions from Euler degrees, axes and directions, reads angles back, and blends
 * between rotations. `Normalize` returns an exact zero for a vector without direction, so the
 * builders can compare with `Vec3(0)` and take a fallback.
 */
#include "engine/math/rotation.h"

namespace vq {
namespace {

// Maps the -180…180 of `atan2` to a full turn: -90 becomes 270, while -0.00005 becomes 0.
float WrappedDegrees(float radians) {
    // Rounding noise just below zero would otherwise read as 360.
    const float degrees = Degrees(radians);
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * Radians(1);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flat(forward));
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    // Both heights carry the cosine of the pitch as a factor, which cancels in the ratio and
    // leaves the roll. That factor is `level`, hence the separate case when it vanishes.
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalize(axis);
    return axis == Vec3(0) ? kIdentity : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalize(forward);
    const Vec3 right = Normalize(Cross(Normalize(up), forward));
    // With `forward` along `up` there is no sideways axis to build from, so the shortest turn
    // serves instead.
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    return glm::quat_cast(Mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalize(from);
    to = Normalize(to);
    if (from == Vec3(0) || to == Vec3(0)) return kIdentity;
    const float cosine = Dot(from, to);
    // For opposite directions the cross product vanishes, and a half turn about any perpendicular
    // will do. `kRight` replaces `kUp` when `from` is nearly vertical, so that the projection
    // keeps a usable length.
    if (cosine < -0.999999f) return AngleAxis(180, ProjectOnPlane(std::abs(from.y) < 0.9f ? kUp : kRight, from));
    // Adding 1 to the cosine halves the angle: at 90° both parts have length 1, which normalises
    // to a half angle of 45°.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of `w` makes a 270°
    // turn read as 90°.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat Nlerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
    const float angle = Angle(from, to);
    // Returning early for equal rotations also avoids dividing by a zero angle.
    return angle <= degrees ? to : Slerp(from, to, degrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void ReadRotation(Quat& value, const Json& source, Reader& reader) {
    Vec3 degrees;
    ReadVector(degrees, source, reader);
    value = Euler(degrees);
}

}  // namespace vq
