/*
 * Builds a row of flattened balls, each a grid of rings from front pole to back pole. A ball's
 * centre, turn and skin blend are settled before its points, which all share them, so it moves as
 * one piece.
 */
#include "art/creature/parts/bead.h"

#include "art/creature/creature.h"
#include "art/creature/spline_keys.h"

namespace vq::art {

Surface Bead::Build(const Creature& creature, int level) const {
    // Petals override `sides` and are not thinned: 5 petals give 15 columns, and every third one
    // is drawn in to half.
    const int columns = petals ? petals * 3 : Thinned(sides, level, 4), rows = Thinned(rings, level, 2) + 1;
    Surface all;
    for (int index = 0; index < count; ++index) {
        Vec3 centre = SampleKeys(path, Spread(index, count));
        if (cling) centre = creature.Field().Project(centre, *cling);
        const Quat turn = LookRotation(cling ? creature.Field().Normal(centre) : facing) * AngleAxis(roll, kForward);
        const Skin skin = SkinAlong(creature, Spread(index, count), centre);

        Surface bead;
        for (int row = 0; row < rows; ++row) {
            const float along = Spread(row, rows);
            const float girth = row == 0 || row == rows - 1 ? 0 : std::sin(kPi * along);
            for (int column = 0; column < columns; ++column) {
                const float angle = 2 * kPi * float(column) / float(columns);
                const float reach = girth * (petals && column % 3 == 0 ? 0.5f : 1);
                const Vec3 unit(std::sin(angle) * reach, std::cos(angle) * reach, std::cos(kPi * along));
                SurfacePoint point = Painted(centre + turn * (unit * size), along * 2);
                // Dividing by `size` gives an ellipsoid's true normal, so no part of `size` may be
                // 0.
                point.normal = turn * glm::normalize(unit / size);
                point.skin = skin;
                bead.points.push_back(point);
            }
        }
        bead.StitchRows(columns, true);
        all.Append(bead);
    }
    return all;
}

}  // namespace vq::art
