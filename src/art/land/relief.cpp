/*
 * Shapes the ground of a plan on a grid of heights and answers what a place on it is like. The
 * constructor applies the plan's shapes in turn, each reworking the heights the last one left,
 * while the steps for coast, trails and waters also record distances in grids of their own. Slopes
 * come last, from the finished heights. `SiteAt` then reads all the grids at one place, and
 * `Site::Share` weighs the result against a habitat.
 */
#include "art/land/relief.h"

#include <algorithm>

#include "art/land/course.h"
#include "art/land/land_noise.h"
#include "art/land/parallel_cells.h"

namespace vq::art {
namespace {

using glm::mix;
using glm::smoothstep;

/// Stands for every distance that is too great to matter.
constexpr float kFar = 300;

// Reads 0.5 on a limit of the range and reaches 0 or 1 half a border to either side. With the
// range 10 to 20 and border 4, 8 gives 0, 10 gives 0.5 and 12 gives 1. A range narrower than its
// border never reaches 1.
float Within(float value, Vec2 range, float border) {
    return std::clamp(std::min(value - range.x, range.y - value) / border + 0.5f, 0.0f, 1.0f);
}

// Holds the first and last heights beyond the ends. Between keys (0, 0) and (100, 20), 25 m inland
// gives 5. The search for a key strictly beyond `inland` keeps the divisor above zero.
float ProfileHeight(const std::vector<Vec2>& profile, float inland) {
    if (profile.empty()) return 0;
    const auto next = std::ranges::find_if(profile, [&](Vec2 key) { return key.x > inland; });
    if (next == profile.begin()) return next->y;
    const Vec2 last = next[-1];
    return next == profile.end() ? last.y : mix(last.y, next->y, (inland - last.x) / (next->x - last.x));
}

}  // namespace

float Site::Share(const Habitat& habitat, int seed) const {
    const float soft = habitat.softness;
    const auto factor = [&](float value, Vec2 range, float border) {
        return Within(value + raggedness * border * 0.5f, range, border * soft);
    };
    // Factors multiply, so one unmet range rules the place out. The border for height widens from
    // 0.4 m at sea level to 4.4 m at 50 m.
    float share = factor(height, habitat.height, 0.4f + std::abs(height) * 0.08f) * factor(slope, habitat.slope, 6) *
                  factor(coast, habitat.coast, 5) * factor(water, habitat.water, 1.5f) *
                  factor(trail, habitat.trail, 1.1f);
    if (share > 0 && !habitat.areas.empty()) {
        // Depth is 1 at a circle's centre and 0 on its edge, and the deepest circle counts. With
        // radius 100, softness 1 and no raggedness, the share falls from 1 at 90 m to 0 at 110 m.
        float depth = -kFar;
        for (Vec3 area : habitat.areas) depth = std::max(depth, 1 - glm::distance(place, Vec2(area)) / area.z);
        share *= Within(depth + raggedness * 0.04f, {0, kFar}, 0.2f * soft);
    }
    // Patches lie where the noise exceeds a threshold that sinks as cover grows: 0.45 for cover
    // 0.2, 0 for 0.5 and -0.45 for 0.8.
    if (share > 0 && habitat.cover < 1)
        share *= Within(Wobble(place, habitat.patchSize, seed, 2) + raggedness * 0.1f,
                        {(0.5f - habitat.cover) * 1.5f, kFar}, 0.2f * soft);
    return share;
}

template <class Shape>
void Relief::Reshape(Shape shape) {
    // `shape` runs on several threads, so it may write only to its own cell of other grids and
    // must not read neighbouring heights.
    ForEachCellInParallel(heights_.Resolution(), [&](int column, int row) {
        float& height = heights_.At(column, row);
        height = shape(heights_.Place(column, row), height, column, row);
    });
}

Relief::Relief(const LandPlan& plan)
    : seed_(plan.seed),
      heights_(plan.corner, plan.size, plan.resolution, kFar),
      slope_(heights_),
      coast_(heights_),
      water_(heights_),
      trail_(heights_) {
    LayCoast(plan);
    for (const Plateau& plateau : plan.plateaus) Raise(plateau);
    for (const Hill& hill : plan.hills) Raise(hill);
    for (const Clearing& clearing : plan.clearings) Level(clearing);
    for (const Trail& trail : plan.trails) Grade(trail);
    Dig(plan.waters);
    ForEachCellInParallel(plan.resolution, [&](int column, int row) {
        slope_.At(column, row) = glm::degrees(std::atan(glm::length(heights_.Gradient(column, row))));
    });
}

Site Relief::SiteAt(Vec2 place) const {
    const Grid::Cell cell = heights_.Locate(place);
    return {place,
            heights_.Sample(cell),
            slope_.Sample(cell),
            coast_.Sample(cell),
            water_.Sample(cell),
            trail_.Sample(cell),
            Wobble(place, 5, seed_, 2)};
}

void Relief::LayCoast(const LandPlan& plan) {
    const Course coast(plan.coast, true, 30);
    Reshape([&](Vec2 place, float, int column, int row) {
        float& inland = coast_.At(column, row);
        // Without a coast this stays at `kFar`, and the profile is read 300 m inland.
        if (!plan.coast.empty()) inland = coast.Inside(place) + 7 * Wobble(place, 80, seed_, 2);
        // Beaches stay smooth, so that the waterline is where the plan draws it.
        const float unevenness = smoothstep(15.0f, 110.0f, inland) + 0.25f * smoothstep(15.0f, 70.0f, -inland);
        float height = ProfileHeight(plan.profile, inland);
        int seed = seed_;
        for (const Undulation& undulation : plan.undulations)
            height += unevenness * undulation.height * Wobble(place, undulation.wavelength, ++seed);
        return height;
    });
}

void Relief::Raise(const Plateau& plateau) {
    const Course outline(plateau.outline, true, 20);
    Reshape([&](Vec2 place, float height, int, int) {
        // Noise takes at most about 1 off `down`, so 3.5 edges out it is still above 2, where the
        // height no longer changes.
        if (!outline.MayReach(place, plateau.edge * 3.5f)) return height;
        // Before the noise, this is 0 on the outline, 1 at the cliff's foot and negative on top.
        const float down = -outline.Inside(place) / plateau.edge + 0.3f * Ridges(place, 48, seed_ + 11) +
                           0.6f * Wobble(place, 110, seed_ + 14);
        // Two faces with a ledge between them, and scree at the foot.
        const float ledge = 0.5f + 0.25f * Wobble(place, 60, seed_ + 12);
        const float fallen = 0.9f * mix(smoothstep(-0.1f, 0.45f, down), smoothstep(0.55f, 1.05f, down), ledge) +
                             0.1f * smoothstep(0.7f, 2.0f, down);
        const float top = outline.SheetHeight(place) + 1.5f * Wobble(place, 70, seed_ + 13);
        // The maximum keeps a plateau from cutting into land that is already higher.
        return std::max(height, mix(top, height, fallen));
    });
}

void Relief::Raise(const Hill& hill) {
    Reshape([&](Vec2 place, float height, int, int) {
        const Vec2 offset = place - hill.at;
        const float out = glm::length(offset) / hill.radius * (1 + 0.12f * Wobble(place, hill.radius, seed_ + 21));
        if (out >= 1) return height;
        // Half way out, a dome keeps 0.5 of its height and a peak about 0.31.
        const float rise = mix(1 - smoothstep(0.0f, 1.0f, out), std::pow(1 - out, 1.7f), hill.sharpness);
        // Noise that changes faster round the hill than down it makes ridges that run from the top.
        const Vec2 fanned = offset / (out + 0.25f);
        const float ridges = Ridges(fanned, hill.radius * 0.75f, seed_ + 22) + 0.25f * Ridges(place, 60, seed_ + 24);
        // Ruggedness fades out towards the middle, so the summit rises by exactly `hill.height`.
        return height + hill.height * rise * (1 + hill.ruggedness * ridges * smoothstep(0.0f, 0.5f, out));
    });
}

void Relief::Level(const Clearing& clearing) {
    heights_.ForEachNear(PlaceOf(clearing.at), clearing.radius + clearing.blend, [&](int column, int row) {
        const float outside = glm::distance(heights_.Place(column, row), PlaceOf(clearing.at)) - clearing.radius;
        float& height = heights_.At(column, row);
        height = mix(clearing.at.y, height, smoothstep(0.0f, clearing.blend, outside));
    });
}

void Relief::Grade(const Trail& trail) {
    constexpr float kVerge = 9;
    Course course(trail.points, trail.loop, 7);
    std::vector<Vec3>& points = course.Points();
    for (Vec3& point : points) point.y = heights_.Sample(PlaceOf(point));
    // Each pass averages a point with its neighbours but keeps the two end points at ground
    // height, so the trail meets the land there.
    for (int pass = 0; pass < 4; ++pass)
        for (size_t i = 1; i + 1 < points.size(); ++i)
            points[i].y = (points[i - 1].y + points[i].y + points[i + 1].y) / 3;
    Reshape([&](Vec2 place, float height, int column, int row) {
        if (!course.MayReach(place, 40)) return height;
        const Course::Nearest nearest = course.NearestTo(place);
        const float outside = nearest.distance - trail.width / 2;
        trail_.At(column, row) = std::min(trail_.At(column, row), outside);
        return mix(nearest.height, height, smoothstep(0.0f, kVerge, outside));
    });
}

void Relief::Dig(const std::vector<Water>& waters) {
    // All banks are shaped before any bed is dug, or a pond's bank would dam its own outflow.
    Grid beds(heights_.Corner(), heights_.Size(), heights_.Resolution(), 1e6f);
    for (const Water& water : waters) {
        const Course course(water.points, false, 6);
        const float half = water.width / 2;
        Reshape([&](Vec2 place, float height, int column, int row) {
            if (!course.MayReach(place, half + std::max(water.bank, 40.0f))) return height;
            const auto [distance, level] = course.NearestTo(place);
            const float outside = distance - half * (1 + 0.17f * Wobble(place, 20 + half, seed_ + 31));
            water_.At(column, row) = std::min(water_.At(column, row), outside);
            // At the shore the bed is at water level. With depth 0.8 it lies about 0.5 m down 1.5
            // m into the water, and 2 m outside the ground may stand up to 4.6 m above the level.
            const float bed = level + (outside < 0 ? -water.depth * (1 - std::exp(outside / 1.5f))
                                                   : outside * outside + outside * 0.3f);
            beds.At(column, row) = std::min(beds.At(column, row), bed);
            // A river builds no bank out into the sea, and no dyke beside a waterfall.
            const float bank = level + 0.5f;
            if (coast_.At(column, row) < 10 && bank > height) return height;
            // The slope back to the land shortens as the height difference grows: at 20 m, a bank
            // of 25 reaches only 6.25 m.
            const float reach = water.bank / std::max(1.0f, std::abs(bank - height) / 5);
            const float brim = bank > height ? 2 + 0.5f * half : 2;
            return mix(bank, height, smoothstep(brim, brim + 2 + reach, outside));
        });
    }
    // Beds only lower the ground; points away from water hold 1e6 and stay as they are.
    Reshape([&](Vec2, float height, int column, int row) { return std::min(height, beds.At(column, row)); });
}

}  // namespace vq::art
