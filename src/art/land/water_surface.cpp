/*
 * Lays a sheet over a pond's disc or along a river's course, then measures the depth under each
 * vertex against the land's heights. Both shapes fill colours and extras in vertex order, because
 * the depth is written into the extras afterwards. One point makes a pond, and any other number is
 * treated as a river.
 */
#include "art/land/water_surface.h"

#include "art/land/course.h"
#include "art/shapes/mesh_builder.h"

namespace vq::art {
namespace {

/// The surface's width over the planned one, which the wandering shore may pass.
constexpr float kOverhang = 1.3f;

MeshData Pond(const Water& water) {
    MeshData mesh = Surface(36, 10, [&](Vec2 uv) {
        // `uv.y` runs from the rim, 0, to the centre, 1. The square crowds the rings near the rim,
        // where the alpha fades: at 0.1 the radius is still 0.99 of the full one.
        const float angle = 2 * kPi * uv.x, radius = kOverhang * water.width / 2 * (1 - uv.y * uv.y);
        return water.points[0] + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
    });
    // Must come before the uvs are overwritten with world places.
    for (Vec2 uv : mesh.uvs) mesh.colors.push_back(kWhite.WithAlpha(SmoothStep(0, 0.3f, uv.y)));
    std::ranges::transform(mesh.positions, mesh.uvs.begin(), PlaceOf);
    mesh.extras.assign(mesh.VertexCount(), Vec4(0));
    return mesh;
}

MeshData River(const Water& water) {
    const std::vector<Vec3> line = Course(water.points, false, 4).Points();
    const int last = int(line.size()) - 1;
    const auto heading = [&](int i) { return Normalize(line[std::min(i + 1, last)] - line[std::max(i - 1, 0)]); };
    const auto steepness = [&](int i) { return SmoothStep(0.1f, 0.7f, -heading(i).y); };

    MeshData mesh = Surface(6, last, [&](Vec2 uv) {
        const int i = RoundToInt(uv.y * float(last));
        const Vec3 forward = Normalize(Flat(heading(i)));
        // Falling water leaps clear of the rock behind it.
        return line[i] + Cross(kUp, forward) * (uv.x - 0.5f) * water.width * kOverhang + forward * 1.6f * steepness(i);
    });

    std::vector<float> travelled(line.size()), foam(line.size());
    for (int i = 1; i <= last; ++i) {
        // A steep stretch counts for less: 10 m of full waterfall adds 1.5 m.
        travelled[i] = travelled[i - 1] + Distance(line[i - 1], line[i]) * Lerp(1.0f, 0.15f, steepness(i));
        // Foam lasts below a fall and loses a quarter per point: 1, 0.75, 0.56.
        foam[i] = std::max(steepness(i), foam[i - 1] * 0.75f);
    }
    for (Vec2& uv : mesh.uvs) {
        const int i = RoundToInt(uv.y * float(last));
        const float side = SmoothStep(0.5f, 0.35f, std::abs(uv.x - 0.5f));
        // Alpha fades towards both sides and over the three points at either end.
        mesh.colors.push_back(kWhite.WithAlpha(side * SmoothStep(0, 3, float(std::min(i, last - i)))));
        mesh.extras.emplace_back(0, foam[i], 1, 0);
        // Written last, since the lines above still need the uv in 0 to 1.
        uv = {uv.x * water.width * kOverhang, travelled[i]};
    }
    return mesh;
}

}  // namespace

MeshData WaterSurface(const Water& water, const Grid& heights) {
    MeshData mesh = water.points.size() == 1 ? Pond(water) : River(water);
    for (uint32_t i = 0; i < mesh.VertexCount(); ++i) {
        const Vec3 position = mesh.positions[i];
        mesh.extras[i].x = Clamp(position.y - heights.Sample(PlaceOf(position)), -0.5f, water.depth);
    }
    return mesh;
}

}  // namespace vq::art
