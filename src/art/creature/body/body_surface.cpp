/*
 * Builds the skin meshes of a creature from its flesh field. A fine net of the right half is
 * thinned level by level by one Decimator, then each remaining point is moved onto the skin,
 * painted and weighted, and the half is mirrored.
 */
#include "art/creature/body/body_surface.h"

#include "art/creature/body/decimator.h"
#include "art/creature/creature.h"

namespace vq::art {
namespace {

constexpr Vec3 kCreaseShade(0.58f, 0.54f, 0.64f);

// Negative inside the marking. The floor under the divisor lets a marking of zero length act as a
// ball of its first radius.
float DistanceTo(const Marking& marking, Vec3 point) {
    const Vec3 axis = marking.to - marking.from;
    const float along =
        glm::clamp(glm::dot(point - marking.from, axis) / std::max(glm::dot(axis, axis), 1e-8f), 0.f, 1.f);
    return glm::distance(point, marking.from + axis * along) - glm::mix(marking.radius.x, marking.radius.y, along);
}

SurfacePoint PointOfSkin(const Creature& creature, Vec3 rough) {
    // Only the masses near the point are kept, which makes the many distance queries below
    // cheaper.
    const FleshField field = creature.Field().Around(rough, 0.1f * creature.size);
    SurfacePoint point;
    point.position = field.Project(rough);
    // Seam points must stay at exactly x = 0 and the others on the right half, or the mirrored
    // halves would not meet.
    point.position.x = rough.x == 0 ? 0 : std::abs(point.position.x);
    point.normal = field.Normal(point.position);
    point.skin = field.SkinAt(point.position);
    point.color = glm::mix(kCreaseShade, Vec3(1), field.Openness(point.position, point.normal));
    for (const Marking& marking : creature.markings) {
        const float distance = DistanceTo(marking, point.position);
        // A patch stores the depth inside it, the deepest one winning. A tone replaces the earlier
        // tone fully inside its capsule and half of it at half the fade distance, so later
        // markings paint over earlier ones.
        if (marking.tone < 0)
            point.mark = std::max(point.mark, -distance);
        else
            point.tone = glm::mix(marking.tone, point.tone, glm::smoothstep(0.f, marking.fade, distance));
    }
    return point;
}

}  // namespace

std::array<Surface, kDetailLevels> BuildBodySurfaces(const Creature& creature) {
    HalfShell net = BuildSurfaceNet(creature.Field(), creature.grain);
    std::vector<float> care;
    for (const Vec3 position : net.positions) care.push_back(creature.Field().Care(position));
    Decimator decimator(std::move(net), care);

    std::array<Surface, kDetailLevels> levels;
    for (int level = 0; level < kDetailLevels; ++level) {
        // Each level continues from the one before, so the triangle counts should fall from level
        // to level. They are for the whole body, hence the half.
        HalfShell shell = decimator.ReduceTo(creature.triangles[level] / 2);
        Surface& surface = levels[level];
        for (const Vec3 position : shell.positions) surface.points.push_back(PointOfSkin(creature, position));
        surface.triangles = std::move(shell.triangles);
        surface.Mirror(creature);
    }
    return levels;
}

}  // namespace vq::art
