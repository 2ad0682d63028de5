/*
 * Builds an eye as concentric rings of points on a shallow dome that follows the skin. `Dome`
 * fixes the eye's axes once, and its `Outline` and `At` turn an angle and radius into a place in
 * the model for the rings, lid, lashes and glint alike. The last three are added only at the
 * finest level, out of strands and a bead.
 */
#include "art/creature/parts/eye.h"

#include "art/creature/creature.h"
#include "art/creature/parts/bead.h"
#include "art/creature/parts/strand.h"

namespace vq::art {
namespace {

constexpr Color kInk = Color::Hex(0x241a28);

/// One circle of the eye, from the centre outward.
struct Ring {
    float radius;
    float almond;  ///< 0 is round like the pupil, 1 has the lids' outline.
    std::optional<Color> color;
};
constexpr Ring kNearRings[] = {{0, 0, kInk},          {0.58f, 0, kInk},     {0.63f, 0, {}},
                               {0.9f, 0, {}},         {0.98f, 0.15f, kInk}, {0.99f, 0.3f, kWhite},
                               {0.99f, 0.9f, kWhite}, {1, 1, kInk},         {1.07f, 1, kInk}};
constexpr Ring kFarRings[] = {{0, 0, kInk}, {1.05f, 0.6f, kInk}};

/// The dome of an eye, in units of its height: x towards the nose and y up.
class Dome {
public:
    Dome(const Eye& eye, const FleshField& field) : field_(field), centre_(field.Project(eye.at)), size_(eye.size) {
        outward_ = field.Normal(centre_);
        noseward_ = AngleAxis(eye.tilt, outward_) * Normalize(ProjectOnPlane(kForward, outward_));
        upward_ = Cross(noseward_, outward_);
    }

    Vec2 Outline(float angle, float radius, float almond) const {
        const Vec2 round(std::cos(angle), std::sin(angle));
        const float stretch = size_.x / size_.y - 1;
        // Only x is stretched, and more behind than in front. A size of 0.06 by 0.04 gives a
        // stretch of 0.5, so the corners lie at 1.3 and -1.7; that is 3 heights of 0.04, or twice
        // 0.06.
        return Vec2(round.x + almond * stretch * (round.x * std::abs(round.x) - 0.4f * round.x * round.x), round.y) *
               radius;
    }
    /// `bulge` is the share of the dome's full height.
    Vec3 At(Vec2 place, float bulge) const {
        // Projecting again lets the rim follow curved skin, while the lift goes along one shared
        // direction.
        const Vec3 onSkin = field_.Project(centre_ + (noseward_ * place.x + upward_ * place.y) * size_.y);
        return onSkin + outward_ * size_.y * (0.14f + 0.25f * bulge);
    }
    Vec3 Outward() const { return outward_; }

private:
    const FleshField& field_;
    Vec3 centre_, outward_{}, noseward_{}, upward_{};
    Vec2 size_;
};

// Angles run from 0 at the nose side over the top to about 3 at the back, so the lid line ends in
// a tapering flick behind the eye. The same strand is then reused for the lashes, keeping its
// colour, bones and sides.
Surface BuildLidAndLashes(const Eye& eye, const Dome& dome, const Creature& creature) {
    Strand line;
    line.color = kInk;
    line.bones = eye.bones;
    line.sides = 4;
    line.segments = 8;
    line.radius = {0.03f * eye.size.y, 0.2f * eye.size.y, 0.22f * eye.size.y, 0};
    line.paths = {{}};
    for (int step = 0; step < 6; ++step)
        line.paths[0].push_back(dome.At(dome.Outline(0.58f * float(step), 0.96f, 1), 0.3f));
    line.paths[0].push_back(dome.At(dome.Outline(2.95f, 1.35f, 1), 0.2f));
    Surface surface = line.Build(creature, 0);

    line.segments = 2;
    line.radius = {0.12f * eye.size.y, 0};
    for (int lash = 0; lash < eye.lashes; ++lash) {
        // Lashes start near the back corner and step forward over the lid.
        const float angle = 2.6f - 0.36f * float(lash);
        line.paths = {{dome.At(dome.Outline(angle, 1, 1), 0.1f), dome.At(dome.Outline(angle + 0.15f, 1.35f, 1), 0.7f),
                       dome.At(dome.Outline(angle + 0.1f, 1.7f, 1), 0.9f)}};
        surface.Append(line.Build(creature, 0));
    }
    return surface;
}

Surface BuildGlint(const Eye& eye, const Dome& dome, const Creature& creature) {
    Bead glint;
    glint.color = kWhite;
    glint.bones = eye.bones;
    glint.path = {dome.At({0.26f, 0.36f}, 0.9f)};
    glint.size = Vec3(0.25f, 0.25f, 0.09f) * eye.size.y;
    glint.facing = dome.Outward();
    // Two rings leave just the poles and one circle between them.
    glint.rings = 2;
    Surface surface = glint.Build(creature, 0);
    for (SurfacePoint& point : surface.points) point.normal = kUp;  // Bright from any side.
    return surface;
}

}  // namespace

Surface Eye::Build(const Creature& creature, int level) const {
    const Dome dome(*this, creature.Field());
    const int columns = Thinned(14, level, 5);
    // One blend for all the rings keeps pupil and iris moving together.
    const Skin skin = SkinAlong(creature, 0, at);
    Surface eye;
    for (const Ring& ring : level == 0 ? std::span<const Ring>(kNearRings) : kFarRings) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 place = dome.Outline(2 * kPi * float(column) / float(columns), ring.radius, ring.almond);
            // Round rings fall off more slowly than lid-shaped ones, and the lid's outline at
            // radius 1 comes to exactly 0.
            const float bulge = 1 - ring.radius * ring.radius * Lerp(0.7f, 1, ring.almond);
            SurfacePoint point = Painted(dome.At(place, bulge), 0.5f - 0.7f * place.y);
            if (ring.color) {
                point.color = ring.color->Rgb();
                point.dye = 0;
            }
            point.normal = dome.Outward();
            point.skin = skin;
            eye.points.push_back(point);
        }
    }
    eye.StitchRows(columns, true);
    if (level == 0) {
        eye.Append(BuildLidAndLashes(*this, dome, creature));
        eye.Append(BuildGlint(*this, dome, creature));
    }
    return eye;
}

}  // namespace vq::art
