/*
 * Builds a fir from overlapping cone-like skirts round a tapering trunk. Build() picks the number
 * of tiers for each level of detail, and AddSkirt() spreads that many over the same height, so a
 * coarser tree keeps its outline with fewer, taller skirts.
 */
#include "art/flora/conifer.h"

#include "art/shapes/mesh_builder.h"

namespace vq::art {
namespace {

constexpr float kBareTrunk = 0.16f;  ///< Share of the height below the lowest skirt.

void AddSkirt(FoliageMesh& mesh, const Conifer& tree, int tier, int tiers, Detail detail) {
    const float step = tree.height * (1 - kBareTrunk) / (float(tiers) + 0.6f);
    // A skirt spans 2.3 steps and so reaches under those above it. At the top only 1.6 steps
    // remain, so the last one is cut to end at the tree's tip.
    const float bottom = tree.height * kBareTrunk + step * float(tier),
                rise = std::min(step * 2.3f, tree.height - bottom);
    const float radius = tree.radius * (1 - 0.92f * float(tier) / float(tiers));
    const bool fine = detail == Detail::Fine;
    const int sides = fine ? 10 : detail == Detail::Middle ? 6 : 4;
    const auto pointAt = [&](Vec2 uv) {
        // Each tier is turned against the next, so their corners do not line up.
        const float angle = 2 * kPi * uv.x + float(tier + tree.seed) * 1.3f;
        // Fewer sides cut more off the circle, so the radius grows to make up for it: by 8% at 10
        // sides, 20% at 4.
        const float out = radius * std::pow(1 - uv.y, 1.3f) * (1 + 0.8f / float(sides));
        // Five waves round ten sides lift one hem corner and lower the next.
        const float droop = fine ? 0.07f * radius * std::cos(2 * kPi * uv.x * 5) * (1 - uv.y) : 0;
        return Vec3(out * std::cos(angle), bottom + rise * uv.y + droop, out * std::sin(angle));
    };
    const auto colorAt = [&](Vec3, Vec3, Vec2 uv) {
        // Nothing shades the top skirt, so it goes only half way to the inner colour; the others
        // get there at about 0.71 of their rise.
        return Lerp(tree.hem, tree.inner, uv.y * (tier == tiers - 1 ? 0.5f : 1.4f)) *
               Lerp(0.9f, 1.1f, bottom / tree.height);
    };
    mesh.AddSolid(Surface(sides, fine ? 2 : 1, pointAt),
                  detail == Detail::Coarse ? FoliageTile::Plain : FoliageTile::Needles, colorAt, 0.3f);
    if (!fine) return;
    // Reversing `uv.x` turns the lining's faces inwards. It meets the skirt at the hem and sinks
    // below it towards the tip.
    MeshData lining = Surface(sides, 1, [&](Vec2 uv) { return pointAt({1 - uv.x, uv.y}) - kUp * rise * 0.6f * uv.y; });
    mesh.AddSolid(
        lining, FoliageTile::Needles, [&](Vec3, Vec3, Vec2) { return tree.inner; }, 0.3f);
}

}  // namespace

std::shared_ptr<TerrainProp> Conifer::Build() const {
    const float trunk = radius * 0.11f;
    const auto prop = WithLevels([&](FoliageMesh& mesh, Detail detail) {
        const int count = detail == Detail::Coarse ? std::min(tiers, 3) : tiers;
        for (int tier = count - 1; tier >= 0; --tier) AddSkirt(mesh, *this, tier, count, detail);
        mesh.AddLimb(std::array{Vec4(0, -1, 0, trunk * 1.4f), Vec4(0, height * 0.7f, 0, 0)},
                     detail == Detail::Fine ? 7 : 3, bark);
    });
    prop->solidRadius = trunk;
    prop->solidHeight = height * 0.7f;
    prop->shade = {kUp * height * 0.38f, radius * 0.9f};
    return prop;
}

}  // namespace vq::art
