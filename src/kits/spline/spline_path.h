#pragma once

#include <span>
#include <vector>

#include "engine/math/rotation.h"

namespace vq {

/// A smooth line through given points. A place on it is its share of the whole length, from 0 to 1, so that equal
/// steps cover equal distances.
class SplinePath {
public:
    struct Knot {
        Vec3 position{};
        Vec3 up = kUp;
        bool operator==(const Knot&) const = default;
    };

    SplinePath() = default;
    /// A `closed` path runs on from the last knot to the first.
    SplinePath(std::span<const Knot> knots, bool closed);

    bool IsClosed() const { return closed_; }
    float Length() const { return samples_.back().distance; }
    /// The step in `t` that covers `distance`, at most 1.
    float DistanceToParameter(float distance) const;

    /// `t` is clamped on an open path and wraps round a closed one.
    Vec3 PointAt(float t) const { return SampleAt(t).position; }
    /// Of unit length.
    Vec3 TangentAt(float t) const { return Normalize(SampleAt(t).tangent); }
    /// Looks along the path, banked as the knots are.
    Quat RotationAt(float t) const;
    /// Square to the tangent.
    Vec3 UpAt(float t) const { return RotationAt(t) * kUp; }

    /// The place nearest to `point`.
    float NearestParameter(Vec3 point) const;
    Vec3 NearestPoint(Vec3 point) const { return PointAt(NearestParameter(point)); }

private:
    struct Sample {
        Vec3 position{};
        Vec3 tangent = kForward;
        Vec3 up = kUp;
        float distance = 0;  ///< From the start.
    };

    Sample SampleAt(float t) const;

    std::vector<Sample> samples_{Sample{}};  ///< Close enough together to be joined by straight lines; never empty.
    bool closed_ = false;
};

}  // namespace vq
