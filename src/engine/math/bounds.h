#pragma once

#include <array>

#include "engine/math/vector.h"

namespace vq {

/// A box along the axes. The default one is empty, and encloses whatever is added to it.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.0f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() / 2.0f; }

    void Enclose(Vec3 point) { Enclose({point, point}); }
    void Enclose(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }

    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = kUp;
    float offset = 0;

    /// Positive on the side that the normal points to.
    float DistanceTo(Vec3 point) const { return Dot(normal, point) + offset; }
};

/// What a camera can see.
struct Frustum {
    std::array<Plane, 6> planes;  ///< Left, right, bottom, top, near, far; all face inward.

    static Frustum Of(const Mat4& viewProjection);

    /// Never false for what is inside; may be true for what is just outside a corner.
    bool Intersects(const Bounds& bounds) const;
    bool Intersects(Vec3 center, float radius) const;
};

}  // namespace vq
