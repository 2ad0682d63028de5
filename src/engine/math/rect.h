/*
 * Keeps a rectangle as two corners that no method puts in order, so crossed corners are a possible
 * value, which `IsEmpty` recognises.
 */
#pragma once

#include "engine/math/vector.h"

namespace vq {

/// An upright rectangle with y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is `min` and (1, 1) is `max`.
    Vec2 PointAt(Vec2 share) const { return min + Size() * share; }

    // Written as a negation so that a NaN corner counts as empty too.
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }

    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    Rect Grown(float onEachSide) const { return {min - onEachSide, max + onEachSide}; }
    // Rectangles that lie apart give crossed corners: x 0…1 with 2…3 becomes min 2, max 1.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace vq
