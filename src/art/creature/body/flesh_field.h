#pragma once

#include <vector>

#include "art/creature/anatomy.h"
#include "art/creature/surface.h"

namespace vq::art {

/// A creature's flesh as a signed distance field (negative inside). The body is meshed from it, and
/// whatever the creature wears is fitted to it and takes its bone weights from it.
class FleshField {
public:
    explicit FleshField(const Creature& creature);

    float Distance(Vec3 point) const;
    Vec3 Normal(Vec3 point) const;
    /// The nearest point that stands `height` above the skin.
    Vec3 Project(Vec3 point, float height = 0) const;
    /// Where a ray that starts inside the body leaves it.
    Vec3 Exit(Vec3 origin, Vec3 direction) const;
    Skin SkinAt(Vec3 point) const;
    /// 1 in the open, less in creases.
    float Openness(Vec3 point, Vec3 normal) const;
    /// How much the shape matters here, relative to 1.
    float Care(Vec3 point) const;

    /// The same field within a ball, but quicker, having only the masses that reach into it.
    FleshField Around(Vec3 centre, float radius) const;
    /// Corners of a box round the right half.
    Vec3 Lowest() const { return lowest_; }
    Vec3 Highest() const { return highest_; }

private:
    struct Mass {
        Vec3 from, axis, unsquash;  ///< `axis` is in the space where the mass is round.
        float inverseLengthSquared;
        Vec2 radius;
        float blend, care;
        bool hollow;
        int bone, twin;

        float Distance(Vec3 point) const;
    };
    FleshField() = default;
    const Mass& Nearest(Vec3 point) const;

    std::vector<Mass> masses_;
    Vec3 lowest_{0}, highest_{0};
    float size_ = 1;
};

}  // namespace vq::art
