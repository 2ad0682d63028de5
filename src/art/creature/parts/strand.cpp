/*
 * Builds tubes along curves, one per path or a chosen number spread between the paths. `Build`
 * draws each tube's random differences into a `Lock`. `BuildTube` then makes a centre line,
 * settles it on the skin if asked, and sweeps a section along it. Rings are stitched and capped
 * before faceting, because faceting breaks up their order.
 */
#include "art/creature/parts/strand.h"

#include "art/creature/creature.h"
#include "art/creature/spline_keys.h"
#include "engine/math/random.h"

namespace vq::art {
namespace {

/// What sets one tube of a strand apart from its neighbours.
struct Lock {
    float place;  ///< Between the first path and the last.
    // Multiplies the radius, to make up for tubes dropped at a distance.
    float widening;
    Vec3 stray;
    float chance;  ///< -1 to 1.
};

// Blends all paths at the same share of their length, then picks the lock's place among them. The
// stray grows with the square of `along`, so roots stay put and tips part.
std::vector<Vec3> CentreLine(const Strand& strand, const Lock& lock, int rows) {
    std::vector<Vec3> line, across(strand.paths.size());
    for (int row = 0; row < rows; ++row) {
        const float along = Spread(row, rows);
        for (size_t i = 0; i < across.size(); ++i) across[i] = SampleKeys(strand.paths[i], along);
        line.push_back(SampleKeys(across, lock.place) + lock.stray * along * along);
    }
    return line;
}

// Bones without a "Hair" partner stay as they are, so on a creature that has none the hair simply
// follows its root.
Skin Loosened(const Creature& creature, const Skin& root, float share) {
    Skin loose = root;
    for (int& bone : loose.bones)
        if (const int hair = creature.FindBone(creature.Bones()->bones[bone].name + "Hair"); hair >= 0) bone = hair;
    return Skin::Mix(root, loose, share);
}

// Gives each triangle its own three points, so that neighbours no longer share a normal at their
// corners.
Surface Faceted(const Surface& smooth) {
    Surface faceted;
    for (const Surface::Triangle& triangle : smooth.triangles) {
        const auto first = uint32_t(faceted.points.size());
        for (uint32_t corner : triangle) faceted.points.push_back(smooth.points[corner]);
        faceted.triangles.push_back({first, first + 1, first + 2});
    }
    return faceted;
}

Surface BuildTube(const Strand& strand, const Creature& creature, const Lock& lock, int level) {
    const int rows = Thinned(strand.segments, level, 3) + 1;
    const int sides = Thinned(strand.sides, level, level < 2 ? 4 : 3);
    const FleshField& field = creature.Field();
    std::vector<Vec3> line = CentreLine(strand, lock, rows);
    if (strand.cling) {
        // Hair is only pushed out of the body, and may hang free; anything else is also pulled in.
        const float height = *strand.cling * (1 + 0.4f * lock.chance);
        // Hair starts at row 1, which leaves its root exactly where the path put it.
        for (int row = strand.hair ? 1 : 0; row < rows; ++row)
            if (!strand.hair || field.Distance(line[row]) < height) line[row] = field.Project(line[row], height);
    }

    Surface tube;
    Vec3 thin = strand.facing;
    const Skin rootSkin = strand.SkinAlong(creature, 0, line[0]);
    for (int row = 0; row < rows; ++row) {
        const float along = Spread(row, rows);
        Vec3 ahead = Normalize(line[std::min(row + 1, rows - 1)] - line[std::max(row - 1, 0)]);
        if (strand.level) ahead = kUp * Sign(ahead.y);
        // Without `cling`, each row carries on the previous row's thin direction, so the section
        // does not twist suddenly along a bend.
        thin = Normalize(ProjectOnPlane(strand.cling ? field.Normal(line[row]) : thin, ahead));
        const Vec3 wide = Cross(ahead, thin);
        const float swing = 2 * kPi * along * strand.wave.y + lock.chance * 1.2f;
        // The square root holds the root still whatever the wave. The coil term runs from 0 to
        // twice `coil`, so ringlets swing to one side of the line and, when clinging, away from
        // the skin.
        const Vec3 centre =
            line[row] +
            (wide * strand.wave.x * std::sin(swing) + thin * strand.coil * (1 + std::cos(swing))) * std::sqrt(along);
        // A negative radius would turn the section inside out.
        const float radius = std::max(SampleKeys(strand.radius, along), 0.f) * lock.widening;
        const Skin skin = strand.hair && strand.bones.empty() ? Loosened(creature, rootSkin, along * along)
                                                              : strand.SkinAlong(creature, along, line[row]);

        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * kPi * float(side) / float(sides);
            // Runs from 0 on a ridge to 1 in a groove. Adding the angle shifts the pattern by one
            // whole ridge per turn, so the spiral meets itself without a seam.
            const float groove =
                level > 0 ? 0 : 0.5f - 0.5f * std::cos(2 * kPi * along * strand.ridges.y + (strand.spiral ? angle : 0));
            const float depth = groove * strand.ridges.x;
            const Vec3 outward = thin * std::cos(angle) * strand.flat + wide * std::sin(angle);
            // Locks darken towards their edges, which tells them apart where they overlap.
            const float edge = strand.hair ? 0.14f * (1 - std::cos(angle)) * (1 - 0.5f * along) : 0;
            SurfacePoint point = strand.Painted(centre + outward * radius * (1 - depth), along, 1 - depth - edge);
            point.tone += 0.13f * lock.chance;
            point.skin = skin;
            tube.points.push_back(point);
        }
    }
    tube.StitchRows(sides, true);
    // Closes a blunt tip with a fan, four triangles for six sides. A tip of radius 0 is closed
    // already, and the root stays open.
    for (uint32_t side = 2; side < uint32_t(sides) && strand.radius.back() > 0; ++side) {
        const auto last = uint32_t(tube.points.size() - sides);
        tube.triangles.push_back({last, last + side - 1, last + side});
    }
    if (strand.faceted) tube = Faceted(tube);
    tube.SmoothNormals();
    return tube;
}

}  // namespace

Surface Strand::Build(const Creature& creature, int levelOfDetail) const {
    if (paths.empty() || radius.empty()) throw InputError("a strand needs `paths` and `radius`");
    const int tubes = count ? Thinned(count, levelOfDetail, 2) : int(paths.size());
    // Seeding from the strand's own numbers makes each build and level of detail draw the same
    // sequence. Adding or reordering draws below changes how scattered strands look.
    Random random(paths.size() + count + RoundToInt(paths[0][0].x * 1000));
    Surface all;
    for (int tube = 0; tube < tubes; ++tube) {
        const float widening = count ? std::pow(float(count) / float(tubes), 0.6f) : 1;
        // Signs alternate and the size is at least 0.2, so neighbouring locks always differ in
        // tone and height.
        const float chance = scatter > 0 ? (tube % 2 ? 1.f : -1.f) * random.Range(0.2f, 1.f) : 0;
        all.Append(BuildTube(*this, creature, {Spread(tube, tubes), widening, random.InUnitSphere() * scatter, chance},
                             levelOfDetail));
    }
    return all;
}

}  // namespace vq::art
