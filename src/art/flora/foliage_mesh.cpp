/*
 * Gathers cards and solid parts into one set of vertex arrays, which Finish moves into a mesh.
 * WithLevels does this for a whole prop: it hands the caller's shape function an empty FoliageMesh
 * for each detail and stores the finished mesh with its distance. A card level, made from the
 * coarse mesh, may follow. PropMesh picks one mesh out of such a prop.
 */
#include "art/flora/foliage_mesh.h"

#include "art/flora/far_card.h"
#include "art/shapes/mesh_builder.h"
#include "base/error.h"

namespace vq::art {

void FoliageMesh::AddCard(FoliageTile tile, Vec3 centre, float radius, float roll, Vec3 normal, Color color) {
    const uint32_t first = data_.VertexCount();
    // Both axes are as long as the radius and at right angles. With roll 0 and radius 2 they are
    // (2, 0) and (0, 2), so the corner (-1, 1) gets the offset (-2, 2).
    const Vec2 right = Vec2(std::cos(roll), std::sin(roll)) * radius, up(-right.y, right.x);
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        data_.positions.push_back(centre);
        data_.normals.push_back(Normalize(normal));
        data_.colors.push_back(color);
        data_.uvs.push_back(AtlasUv(tile, corner * 0.5f + 0.5f));
        data_.extras.emplace_back(Clamp01(centre.y / 6), 0, right * corner.x + up * corner.y);
    }
    data_.AddQuad(first, first + 1, first + 2, first + 3);
    cardBounds_.Enclose(Bounds::Around(centre, Vec3(radius)));
}

void FoliageMesh::AddSolid(MeshData part, FoliageTile tile, const std::function<Color(Vec3, Vec3, Vec2)>& colorAt,
                           float sway) {
    // The part must come without colours or extras, as one of each is appended per vertex. Its uvs
    // move into the tile last, because the colour and the sway need them as they were.
    for (uint32_t i = 0; i < part.VertexCount(); ++i) {
        part.colors.push_back(colorAt(part.positions[i], part.normals[i], part.uvs[i]));
        part.extras.emplace_back(sway * part.uvs[i].y, 0, 0, 0);
        part.uvs[i] = AtlasUv(tile, part.uvs[i]);
    }
    Append(data_, part);
}

void FoliageMesh::AddLimb(std::span<const Vec4> path, int sides, Color color) {
    AddSolid(Tube(path, sides), FoliageTile::Bark,
             [&](Vec3 position, Vec3, Vec2) { return color * Lerp(1.05f, 0.75f, position.y / 7); });
}

std::shared_ptr<Mesh> FoliageMesh::Finish() {
    // A card's vertices all lie at its centre. Two that no triangle uses give the mesh bounds fit for culling.
    if (!cardBounds_.IsEmpty()) Append(data_, {.positions = {cardBounds_.min, cardBounds_.max}});
    return std::make_shared<Mesh>(std::move(data_));
}

std::shared_ptr<TerrainProp> PropGenerator::WithLevels(const std::function<void(FoliageMesh&, Detail)>& shape) const {
    auto prop = std::make_shared<TerrainProp>();
    for (Detail detail : {Detail::Fine, Detail::Middle, Detail::Coarse}) {
        FoliageMesh mesh;
        shape(mesh, detail);
        prop->levels.push_back({mesh.Finish(), distances[int(detail)]});
    }
    if (cardDistance > 0) {
        if (cardDistance <= distances[1] || cardDistance >= distances[2])
            throw InputError("cardDistance is {} m, and must lie between the last two distances, {} and {} m",
                             cardDistance, distances[1], distances[2]);
        // The coarse mesh now ends where the card begins, and the card runs to the old limit. With
        // a card at 500 m and the default distances, the levels end at 75, 210, 500 and 1200 m.
        prop->levels.back().distance = cardDistance;
        prop->levels.push_back(far_card::Level(*prop->levels.back().mesh, distances[2]));
    }
    return prop;
}

std::shared_ptr<Mesh> PropMesh::Build() const {
    if (!prop) throw InputError("PropMesh needs a prop");
    if (level < 0 || level >= std::ssize(prop->levels))
        throw InputError("PropMesh's level is {}, and its prop has levels 0 to {}", level, prop->levels.size() - 1);
    return prop->levels[level].mesh;
}

}  // namespace vq::art
