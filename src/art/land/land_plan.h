#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

// Throughout a plan, a Vec2 place is world (x, z), and lengths are metres.
namespace vq::art {

/// Gentle unevenness.
struct Undulation {
    float height = 0;  ///< Either way.
    float wavelength = 100;
    RECORD(Undulation, height, wavelength);
};

struct Hill {
    Vec2 at{0};
    float radius = 100;
    float height = 10;     ///< Added to the ground; negative digs a hollow.
    float sharpness = 0;   ///< 0 is a dome, 1 a pointed peak.
    float ruggedness = 0;  ///< Ridges and gullies, as a share of the height.
    RECORD(Hill, at, radius, height, sharpness, ruggedness);
};

/// Raised ground with a cliff all round. Where the outline comes down to the land, it is a ramp.
struct Plateau {
    std::vector<Vec3> outline;  ///< The cliff's top edge.
    float edge = 14;            ///< From the top of the cliff to its foot, seen from above.
    RECORD(Plateau, outline, edge);
};

/// Level ground on which nothing is planted.
struct Clearing {
    Vec3 at{0};
    float radius = 20;
    float blend = 20;  ///< Width of the slope that joins it to the land.
    RECORD(Clearing, at, radius, blend);
};

/// A river through its points from source to mouth or, with one point, a pond. A point's y is the
/// level of the water there.
struct Water {
    std::string name;
    std::vector<Vec3> points;
    float width = 10;
    float depth = 0.8f;
    float bank = 25;  ///< How far the land on either side is drawn to the water's level.
    RECORD(Water, name, points, width, depth, bank);
};

/// A way that is levelled from side to side and eased along its length.
struct Trail {
    std::vector<Vec2> points;
    float width = 5;
    bool loop = false;
    RECORD(Trail, points, width, loop);
};

/// Says where something occurs: wherever all of its [least, most] ranges hold.
struct Habitat {
    static constexpr Vec2 kAnywhere{-1e6f, 1e6f};

    Vec2 height = kAnywhere;
    Vec2 slope = kAnywhere;   ///< Degrees.
    Vec2 coast = kAnywhere;   ///< Distance inland; negative out at sea.
    Vec2 water = kAnywhere;   ///< Distance from a river or pond; negative in it.
    Vec2 trail = kAnywhere;   ///< Distance from a trail's edge; negative on it.
    std::vector<Vec3> areas;  ///< Circles (x, z, radius); none means everywhere.
    float cover = 1;          ///< Rough share of that ground that it takes, in patches.
    float patchSize = 60;
    float softness = 1;  ///< Scales the width of all its borders.
    RECORD(Habitat, height, slope, coast, water, trail, areas, cover, patchSize, softness);
};

/// One kind of ground. Each layer is painted over those before it; layers may share a name.
struct GroundLayer {
    std::string name;
    Habitat where;
    Color color;
    Color mottle;  ///< The colour drifts towards this one and back.
    float mottleSize = 30;
    float strata = 0;    ///< Thickness of level bands, which then replace the mottling.
    float grain = 0.5f;  ///< Its look from close by: 0 rock, 0.5 sand or snow, 1 grass.
    RECORD(GroundLayer, name, where, color, mottle, mottleSize, strata, grain);
};

/// Trees, bushes or rocks, strewn over a habitat or set down one by one.
struct Planting {
    std::string prop;  ///< Key in the land's `props`.
    Habitat where;
    float spacing = 0;     ///< Mean distance between neighbours; 0 strews none.
    std::vector<Vec2> at;  ///< Places that get one whatever the habitat.
    Vec2 scale{0.8f, 1.25f};
    float room = 3;     ///< Radius, at scale 1, that it keeps to itself.
    float shade = 0;    ///< How much it darkens the ground within twice its room, 0 to 1.
    float footing = 0;  ///< It sinks to the lowest ground within this radius, so that no side hangs over a slope.
    RECORD(Planting, prop, where, spacing, at, scale, room, shade, footing);
};

/// A stretch of country in a few numbers. The shapes are applied in the order of the fields.
struct LandPlan {
    int seed = 1;
    Vec2 corner{0};
    float size = 1024;
    int resolution = 513;  ///< Height points along a side: a power of two, plus one.
    int colorResolution = 2048;

    std::vector<Vec2> coast;  ///< The waterline; without one, all is far inland.
    /// The lie of the land as (distance inland, height), in rising order of distance.
    std::vector<Vec2> profile;
    std::vector<Undulation> undulations;
    std::vector<Plateau> plateaus;
    std::vector<Hill> hills;
    std::vector<Clearing> clearings;
    std::vector<Trail> trails;
    std::vector<Water> waters;

    std::vector<GroundLayer> layers;
    std::vector<Planting> plantings;
    RECORD(LandPlan, seed, corner, size, resolution, colorResolution, coast, profile, undulations, plateaus, hills,
           clearings, trails, waters, layers, plantings);
};

}  // namespace vq::art
