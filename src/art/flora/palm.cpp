/*
 * Builds a palm as a ring of curved fronds round the top of a tapering limb, once for each level
 * of detail. Both parts work out the head's place from lean and height, so a change to the trunk's
 * end has to be made in AddFrond too. After the meshes, Build sets the prop's solid and shade
 * sizes.
 */
#include "art/flora/palm.h"

#include "art/shapes/mesh_builder.h"

namespace vq::art {
namespace {

constexpr float kTrunkRadius = 0.27f;

void AddFrond(FoliageMesh& mesh, const Palm& palm, int index, int count, Detail detail) {
    // Successive fronds turn by 2.4 radians, close to the golden angle, so they don't line up. The
    // first ones rise steeply and the later ones hang: at its tip, a lift of 0.15 gives an arch of
    // -0.6 frond lengths.
    const float angle = 2.4f * float(index + palm.seed), lift = Lerp(1.15f, 0.15f, float(index) / float(count));
    const Vec3 outward(std::cos(angle), 0, std::sin(angle)), side = Cross(kUp, outward);
    const bool fine = detail == Detail::Fine;
    MeshData frond = Surface(fine ? 2 : 1, fine ? 4 : 2, [&](Vec2 uv) {
        const float across = uv.x - 0.5f, arch = (lift - 0.75f * uv.y) * uv.y - 0.2f * std::abs(across);
        return Vec3(palm.lean, palm.height, 0) +
               (outward * uv.y * (1.05f - 0.3f * lift) + side * across * 0.36f + kUp * arch) * palm.frondLength;
    });
    // The underside keeps the top's normals, as the sun shines through a leaf.
    const std::vector<uint32_t> top = frond.indices;
    // Reversed order turns each triangle's winding round. The copy is needed because a vector
    // can't insert a range of itself.
    frond.indices.insert(frond.indices.end(), top.rbegin(), top.rend());
    mesh.AddSolid(
        frond, FoliageTile::Frond,
        [&](Vec3, Vec3, Vec2 uv) { return Lerp(palm.low, palm.high, uv.y * 0.6f + lift * 0.35f); }, 1.5f);
}

}  // namespace

std::shared_ptr<TerrainProp> Palm::Build() const {
    const auto prop = WithLevels([&](FoliageMesh& mesh, Detail detail) {
        const int count = detail == Detail::Coarse ? fronds / 2 : fronds;
        for (int i = 0; i < count; ++i) AddFrond(mesh, *this, i, count, detail);

        const int joints = detail == Detail::Fine ? 9 : detail == Detail::Middle ? 3 : 1;
        std::vector<Vec4> trunk;
        for (int i = 0; i <= joints; ++i) {
            // Squaring the share makes the trunk leave the ground upright and lean more towards
            // the head.
            const float up = float(i) / float(joints), swelling = i % 2 ? 0.92f : 1.05f;
            trunk.emplace_back(lean * up * up, Lerp(-0.4f, height, up), 0,
                               kTrunkRadius * Lerp(1.3f, 0.6f, up) * swelling);
        }
        mesh.AddLimb(trunk, detail == Detail::Fine ? 6 : 3, bark);
    });
    prop->solidRadius = kTrunkRadius;
    prop->solidHeight = height / 2;
    prop->shade = {Vec3(lean, height, 0), frondLength * 0.5f};
    return prop;
}

}  // namespace vq::art
