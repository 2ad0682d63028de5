#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace vq::art {

/// A smooth line over the ground through a few given points: a coast, a river, a trail.
class Course {
public:
    /// The line bends smoothly seen from above, while its height runs straight from point to point.
    /// It is kept as pieces about `step` long.
    Course(const std::vector<Vec3>& through, bool loop, float step);
    Course(const std::vector<Vec2>& through, bool loop, float step);

    /// A loop ends with its first point.
    std::vector<Vec3>& Points() { return points_; }
    const std::vector<Vec3>& Points() const { return points_; }

    struct Nearest {
        float distance;  ///< Seen from above.
        float height;
    };
    Nearest NearestTo(Vec2 place) const;
    /// For a loop: the distance to the line, positive inside and negative outside.
    float Inside(Vec2 place) const;
    /// The line's heights blended by nearness, as a sheet stretched over a loop would lie.
    float SheetHeight(Vec2 place) const;
    /// A cheap test that holds for every place within `reach` of the line or inside it.
    bool MayReach(Vec2 place, float reach) const;

private:
    std::vector<Vec3> points_;
    Vec2 low_{1e9f}, high_{-1e9f};
};

}  // namespace vq::art
