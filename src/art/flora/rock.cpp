/*
 * Shapes stones from a smooth surface and noise, then colours them by height and by how far they
 * face up. A Rock is one function from direction to surface point, sampled more coarsely for each
 * further level, so its levels keep the same form. An arch is a tube along a curved spine, pushed
 * in and out by noise. Chiselled gives the arch and the finest rock level their visible faces.
 */
#include "art/flora/rock.h"

#include "art/land/land_noise.h"
#include "art/shapes/mesh_builder.h"
#include "engine/math/random.h"

namespace vq::art {
namespace {

/// Between smooth and cut, so that faces show but edges are soft. `cut` is the share of the faces' own normals.
MeshData Chiselled(const MeshData& smooth, float cut = 0.5f) {
    MeshData mesh = Faceted(smooth);
    // Faceted gives every triangle corners of its own, in index order, so a corner's number also
    // finds its smooth vertex through the index list.
    for (uint32_t corner = 0; corner < mesh.VertexCount(); ++corner)
        mesh.normals[corner] = Normalize(Lerp(smooth.normals[smooth.indices[corner]], mesh.normals[corner], cut));
    return mesh;
}

/// The smaller of the two, blended over `blend` where they are close, so that the edge where they meet is round.
float SoftMin(float a, float b, float blend) {
    // Values at least one blend apart give the plain minimum. Equal ones go lowest: 1 and 1 with a
    // blend of 0.16 give 0.96.
    const float h = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - h * h * blend / 4;
}

}  // namespace

Color Stone::ColorAt(float heightShare, Vec3 normal) const {
    // The cap's alpha sets its strength rather than the result's transparency. It begins where
    // normal.y passes 0.62 and is in full from 0.85.
    return Lerp(Lerp(low, high, heightShare), cap.WithAlpha(1), cap.a * SmoothStep(0.62f, 0.85f, normal.y));
}

std::shared_ptr<TerrainProp> Rock::Build() const {
    // The stone is a ball with slices taken off it, their edges worn round, and its faces dented.
    Random random(seed);
    std::vector<Plane> cuts{{kUp, 0.84f}};
    while (cuts.size() < 14) cuts.push_back({random.OnUnitSphere(), random.Range(0.7f, 0.92f)});
    const auto pointAt = [&](Vec2 uv) {
        const float around = 2 * kPi * uv.x, up = kPi * (uv.y - 0.5f);
        const Vec3 way(std::cos(around) * std::cos(up), std::sin(up), std::sin(around) * std::cos(up));
        float reach = 1.1f;
        // The distance along this direction to a plane is its offset over the cosine between them:
        // straight up, the top plane cuts at 0.84. The floor of 1e-3 puts planes that face away at
        // 700 or more, where they cut nothing.
        for (const Plane& cut : cuts) reach = SoftMin(reach, cut.offset / std::max(Dot(way, cut.normal), 1e-3f), 0.16f);
        const float dents = Wobble({way.x + way.y * 0.6f, way.z - way.y * 0.45f}, 0.55f, seed, 3);
        return (way * reach * (1.12f + 0.035f * dents) + kUp * 0.2f) * size;
    };

    const auto prop = WithLevels([&](FoliageMesh& mesh, Detail detail) {
        const Int2 cells = std::array{Int2(28, 16), Int2(14, 8), Int2(6, 4)}[int(detail)];
        const MeshData stone = Surface(cells.x, cells.y, pointAt);
        mesh.AddSolid(detail == Detail::Fine ? Chiselled(stone, 0.35f) : stone, FoliageTile::Stone,
                      [&](Vec3 position, Vec3 normal, Vec2) { return ColorAt(position.y / size.y + 0.2f, normal); });
    });
    prop->solidRadius = std::min(size.x, size.z) * 0.8f;
    prop->solidHeight = size.y;
    prop->shade = {kUp * size.y * 0.3f, prop->solidRadius};
    return prop;
}

std::shared_ptr<Mesh> RockArchMesh::Build() const {
    constexpr int kRings = 26;
    std::vector<Vec4> spine;
    for (int i = 0; i <= kRings; ++i) {
        // The angle runs past a half circle at both ends, which sinks the feet: the sine there is
        // about -0.4, or some 10 below the origin at a height of 26.
        const float angle = kPi * Lerp(-0.13f, 1.13f, float(i) / kRings), up = std::sin(angle);
        const float out = std::cos(angle) * (1 + 0.3f * up * up);
        spine.emplace_back(out * span / 2, up * height, 0, thickness * Lerp(1.45f + 0.25f * out, 1.0f, up));
    }
    MeshData arch = Tube(spine, 12);
    for (uint32_t i = 0; i < arch.VertexCount(); ++i) {
        Vec3& position = arch.positions[i];
        const float ledges = Wobble({position.y, (position.x + position.z) * 0.3f}, thickness * 0.8f, seed, 2);
        position += arch.normals[i] * thickness * 0.24f * ledges;
        // Cuts the crown flat. With a height of 26 and a thickness of 6 the limit is about 29.6,
        // where the round tube would reach 32.
        position.y = std::min(position.y, height + thickness * (0.6f + 0.05f * ledges));
    }
    // The points have moved, so the tube's own normals no longer fit, and Chiselled blends from
    // these.
    SmoothNormals(arch);

    FoliageMesh mesh;
    mesh.AddSolid(Chiselled(arch), FoliageTile::Stone, [&](Vec3 position, Vec3 normal, Vec2) {
        return ColorAt(0.55f + 0.6f * Wobble({position.y, 0.3f}, 6, seed),
                       position.y > height / 2 ? normal : Flat(normal));
    });
    return mesh.Finish();
}

}  // namespace vq::art
