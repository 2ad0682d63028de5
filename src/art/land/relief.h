#pragma once

#include "art/land/land_plan.h"
#include "engine/terrain/grid.h"

namespace vq::art {

inline constexpr Vec2 kCompass[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

/// What a habitat asks of one place. The fields mean what they do in `Habitat`.
struct Site {
    Vec2 place;
    float height, slope, coast, water, trail;
    float raggedness;  ///< Noise, -1 to 1, that keeps borders from looking drawn with a ruler.

    /// How much of this place the habitat takes, 0 to 1.
    float Share(const Habitat& habitat, int seed) const;
};

/// The shape of a planned land, with each point's distances from coast, water and trails.
class Relief {
public:
    explicit Relief(const LandPlan& plan);

    const Grid& Heights() const { return heights_; }
    Site SiteAt(Vec2 place) const;

private:
    /// Replaces every height by `shape(place, height, column, row)`.
    template <class Shape>
    void Reshape(Shape shape);

    void LayCoast(const LandPlan& plan);
    void Raise(const Plateau& plateau);
    void Raise(const Hill& hill);
    void Level(const Clearing& clearing);
    void Grade(const Trail& trail);
    void Dig(const std::vector<Water>& waters);

    int seed_;
    Grid heights_, slope_, coast_, water_, trail_;
};

}  // namespace vq::art
