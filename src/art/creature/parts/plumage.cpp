/*
 * Builds what covers a wing, either separate feathers or one stretched sheet. Both walk along the
 * span, make a `Chord` there from the creature's ribs, and place points by their reach along it.
 * The chord also supplies the skin blend of the two nearest ribs, so the covering folds with the
 * wing.
 */
#include "art/creature/parts/plumage.h"

#include "art/creature/creature.h"
#include "art/creature/spline_keys.h"

namespace vq::art {
namespace {

constexpr float kCamber = 0.07f;  ///< Height of the wing's arch as a share of its depth.

/// The line across the wing at one place along its span.
struct Chord {
    // `depth` keeps its full length from leading edge to rib tip, so a reach of 1 lands on the
    // tip; `outward` and `up` have unit length.
    Vec3 root, depth, outward, up;
    Skin skin;
    float betweenRibs;

    Chord(const Creature& creature, float span) {
        if (creature.wing.size() < 2) throw InputError("feathers and membranes need a creature with wing ribs");
        std::vector<Vec3> roots, tips;
        for (const WingRib& rib : creature.wing) {
            roots.push_back(rib.root);
            tips.push_back(rib.tip);
        }
        root = SampleKeys(roots, span);
        depth = SampleKeys(tips, span) - root;
        up = Normalize(ProjectOnPlane(kUp, Normalize(depth)));
        outward = Normalize(Cross(depth, up));
        const float place = span * float(roots.size() - 1);
        // The limit keeps `rib + 1` valid at the end of the span: with 5 ribs, span 1 gives rib 3
        // and a `betweenRibs` of 1.
        const int rib = std::min(int(place), int(roots.size()) - 2);
        betweenRibs = place - float(rib);
        skin = Skin::Mix(Skin::Of(creature.WingBone(rib)), Skin::Of(creature.WingBone(rib + 1)), betweenRibs);
    }

    Vec3 At(float reach) const {
        // The arch is highest at a reach of 0.375, crosses the plane at 0.75 and droops below it
        // by 0.042 of the depth at the tips.
        return root + depth * reach + up * (kCamber * Length(depth) * 4 * reach * (0.75f - reach) * 0.6f);
    }
};

/// A cut across a feather: how far along, and how wide when round and when pointed.
struct Station {
    float along, round, pointed;
};
// The last station has no width, which closes the feather to a point.
constexpr Station kNearFeather[] = {
    {0, 0.45f, 0.5f}, {0.45f, 1, 1}, {0.8f, 0.95f, 0.6f}, {0.945f, 0.58f, 0.18f}, {1, 0, 0}};
constexpr Station kFarFeather[] = {{0, 0.6f, 0.6f}, {0.8f, 1, 0.8f}, {1, 0, 0}};

}  // namespace

Surface FeatherRow::Build(const Creature& creature, int level) const {
    const int feathers = Thinned(count, level, 3), columns = level == 0 ? 3 : 2;
    // Fewer feathers grow wider to hide the gaps: 12 thinned to 3 are each about 3 times as wide.
    const float halfWidth = width * std::pow(float(count) / float(feathers), 0.8f);
    Surface row;
    for (int index = 0; index < feathers; ++index) {
        const float place = Spread(index, feathers);
        const Chord chord(creature, Lerp(span.x, span.y, place));
        Surface feather;
        for (const Station& station : level == 0 ? std::span<const Station>(kNearFeather) : kFarFeather) {
            for (int column = 0; column < columns; ++column) {
                // Each feather's outer vane lies over the next one's inner vane, which it shades.
                const float across = (2 * Spread(column, columns) - 1) * Lerp(station.round, station.pointed, pointed);
                // Feathers climb to their full height by 0.3 of their length. Across the vane the
                // outer edge rises by 0.05 of the half width and the inner one sinks by 0.21,
                // which makes the overlap.
                const float rise = height * std::min(1.f, 0.4f + 2 * station.along) +
                                   halfWidth * (0.13f * across - 0.08f * across * across);
                const Vec3 position = chord.At(station.along * SampleKeys(reach, place)) +
                                      chord.outward * across * halfWidth + chord.up * rise;
                const float shade = (1 + 0.2f * std::min(across, 0.f)) * Lerp(0.84f, 1, station.along * 1.3f);
                SurfacePoint point = Painted(position, station.along * station.along, shade);
                point.tone += toneDrift * place;
                point.normal = Normalize(chord.up + chord.outward * 0.25f * across);
                point.skin = chord.skin;
                feather.points.push_back(point);
            }
        }
        feather.StitchRows(columns, false);
        row.Append(feather);
    }
    return row;
}

Surface Membrane::Build(const Creature& creature, int level) const {
    const int across = Thinned(columns, level, 4) + 1, rows = Thinned(5, level, 2) + 1;
    Surface sheet;
    for (int row = 0; row < rows; ++row) {
        const float along = std::pow(Spread(row, rows), 0.8f);
        for (int column = 0; column < across; ++column) {
            const float place = Spread(column, across);
            const Chord chord(creature, Lerp(span.x, span.y, place));
            // 0 on a rib and 1 midway between two. It shortens the sheet midway and, through the
            // shade below, darkens it at the ribs.
            const float slack = std::sin(kPi * chord.betweenRibs);
            const float length = SampleKeys(reach, place) * (1 - scallop * slack);
            SurfacePoint point = Painted(chord.At(along * length), along, 1 - 0.8f * scallop * (1 - slack));
            if (border > 0) point.mark = column == 0 || column == across - 1 ? 0.1f : along - 1 + border;
            // Turns a negative mark positive, so a vein shows where the border does not: at -0.3
            // with veins of 0.5 it becomes 0.15. Border marks stay as they are.
            if (veins > 0 && column % 2 == 0 && level == 0) point.mark = std::max(point.mark, -point.mark * veins);
            point.skin = chord.skin;
            sheet.points.push_back(point);
        }
    }
    sheet.StitchRows(across, false);
    sheet.SmoothNormals();
    return sheet;
}

}  // namespace vq::art
