/*
 * Wraps sheets over the body by casting rays outward from an inner axis and lifting the points
 * where they leave the flesh. `Build` cuts the axis into plates, and `BuildPlate` makes a grid for
 * each, then stitches it and smooths its normals.
 */
#include "art/creature/parts/drape.h"

#include "art/creature/creature.h"
#include "art/creature/spline_keys.h"

namespace vq::art {
namespace {

Surface BuildPlate(const Drape& drape, const Creature& creature, Vec3 from, Vec3 to, int level) {
    const FleshField& field = creature.Field();
    const int rows = Thinned(drape.rows, level, 2) + 1, columns = Thinned(drape.columns, level, 4) + 1;
    const Vec3 axis = Normalize(to - from), top = Normalize(ProjectOnPlane(drape.top, axis));
    // Coarse sheets cut corners, so they stand further off to keep the body from showing through.
    const float slack = 0.012f * creature.size * float(level);
    // Near by, an extra ring of points turns the edge down to the skin and gives the sheet thickness.
    const int rim = level == 0 ? 1 : 0;

    Surface plate;
    for (int row = -rim; row < rows + rim; ++row) {
        for (int column = -rim; column < columns + rim; ++column) {
            // Clamping puts a rim point on the same ray as the edge point beside it; only its
            // height differs, just under the skin.
            const float along = Clamp01(Spread(row, rows)), round = 2 * Clamp01(Spread(column, columns)) - 1;
            const bool onRim = row < 0 || row >= rows || column < 0 || column >= columns;
            const float arc = SampleKeys(drape.arc, along);
            const Vec3 centre = Lerp(from, to, along);
            const Vec3 onSkin = field.Exit(centre, AngleAxis(round * arc, axis) * top);
            const Vec3 normal = field.Normal(onSkin);
            const float lift =
                drape.lift.empty() ? drape.hem : Lerp(SampleKeys(drape.lift, along), drape.hem, round * round);

            SurfacePoint point =
                drape.Painted(onSkin + normal * (onRim ? -0.005f : lift + slack), std::abs(round), onRim ? 0.6f : 1);
            const float toSide = (1 - std::abs(round)) * Radians(arc) * Distance(centre, onSkin);
            const float toEnd = std::min(along, 1 - along) * Distance(from, to);
            // The mark is positive within `trim` of the nearest edge. With a trim of 0.02 it is
            // 0.02 at the edge, 0 at 0.02 inward and never below -0.04.
            if (drape.trim > 0) point.mark = drape.trim - std::min({toSide, toEnd, 3 * drape.trim});
            point.skin = drape.SkinAlong(creature, along, onSkin);
            plate.points.push_back(point);
        }
    }
    // The row width must count the rim columns that the loop above added.
    plate.StitchRows(columns + 2 * rim, false);
    plate.SmoothNormals();
    return plate;
}

}  // namespace

Surface Drape::Build(const Creature& creature, int level) const {
    // With several plates each runs 15% past its step and so covers the start of the next; the
    // last one also passes `to`.
    constexpr float kOverlap = 1.15f;
    const Vec3 step = (to - from) / float(plates);
    Surface all;
    for (int plate = 0; plate < plates; ++plate) {
        const Vec3 start = from + step * float(plate);
        all.Append(BuildPlate(*this, creature, start, start + step * (plates > 1 ? kOverlap : 1), level));
    }
    return all;
}

}  // namespace vq::art
