/*
 * Works out vertices for basic solids and sheets. Most shapes come down to one sheet or one spun
 * profile from the mesh builder, while the box joins six sheets and the compound merges finished
 * meshes. The base's Build calls Geometry, which changes nothing in the generator, and wraps the
 * result in a shared mesh.
 */
#include "art/shapes/plain_meshes.h"

#include "art/shapes/mesh_builder.h"
#include "base/error.h"

namespace vq::art {
namespace {

MeshData Rectangle(Vec3 across, Vec3 up, int cells) {
    return Surface(cells, cells, [&](Vec2 uv) { return across * (uv.x - 0.5f) + up * (uv.y - 0.5f); });
}

Vec2 AtAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

MeshData BoxMesh::Geometry() const {
    const Vec3 half = size / 2.0f;
    // A side shorter than twice the rounding gets a core of zero, as a negative one would turn it
    // inside out.
    const Vec3 core = glm::max(half - rounding, 0.0f);
    MeshData box;
    for (const Vec3 angles : {Vec3(0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
        // A face of the cube from -1 to 1. With rounding, its outer ring of cells bends round the core box.
        MeshData face = Rectangle({2, 0, 0}, {0, 2, 0}, rounding > 0 ? 3 : 1);
        for (uint32_t i = 0; i < face.VertexCount(); ++i) {
            const Vec3 onCube = Euler(angles) * (face.positions[i] - kForward);
            // Three cells put coordinates at -1, -1/3, 1/3 and 1. A 1/3 rounds to 0 but has a sign
            // of 1, so its vertex sits at the core's edge with a flat normal, while a 1 tilts the
            // normal outward.
            face.normals[i] = rounding > 0 ? Normalize(glm::round(onCube)) : Euler(angles) * -kForward;
            face.positions[i] = glm::sign(onCube) * core + face.normals[i] * rounding;
        }
        Append(box, face);
    }
    return box;
}

MeshData SphereMesh::Geometry() const {
    const int quarter = std::max(sides / 4, 1);
    std::vector<Vec2> profile;
    for (int ring = -quarter; ring <= quarter; ++ring) {
        const Vec2 point = AtAngle(kPi / 2 * ring / quarter) * radius;
        if (ring == 0 && stretch > 0) profile.emplace_back(radius, -stretch / 2);
        profile.emplace_back(point.x, point.y + Sign(ring) * stretch / 2);
    }
    MeshData mesh = Lathe(profile, sides);
    for (uint32_t i = 0; i < mesh.VertexCount(); ++i) {
        const Vec3 position = mesh.positions[i];
        // Measured from the nearest point of the straight middle: with a stretch of 1, a vertex at
        // height 0.8 points away from height 0.5.
        mesh.normals[i] = Normalize(position - kUp * Clamp(position.y, -stretch / 2, stretch / 2));
    }
    return mesh;
}

MeshData CylinderMesh::Geometry() const {
    const Vec2 foot(radius, -height / 2);
    const Vec2 brim(topRadius.value_or(radius), height / 2);
    const Vec2 profile[] = {{0, foot.y}, foot, foot, brim, brim, {0, brim.y}};
    return Lathe(profile, sides);
}

MeshData PlaneMesh::Geometry() const {
    return Rectangle(kRight * size.x, kForward * size.y, cells);
}

MeshData QuadMesh::Geometry() const {
    return Rectangle(kRight * size.x, kUp * size.y, 1);
}

MeshData TorusMesh::Geometry() const {
    return Surface(sides, tubeSides, [&](Vec2 uv) {
        // A uv of 1 wraps to 0, so the last column lands exactly on the first and the seam closes.
        const Vec2 around = AtAngle(2 * kPi * glm::fract(uv.x));
        const Vec2 tube = AtAngle(2 * kPi * glm::fract(uv.y)) * thickness;
        return Vec3(around.x, 0, around.y) * (radius + tube.x) + kUp * tube.y;
    });
}

MeshData LatheMesh::Geometry() const {
    if (profile.size() < 2) throw InputError("a lathe's profile needs two points or more");
    return Lathe(profile, sides);
}

MeshData CompoundMesh::Geometry() const {
    MeshData whole;
    for (const Piece& piece : pieces) {
        if (!piece.mesh) throw InputError("each piece needs a mesh");
        MeshData part = piece.mesh->Data();
        // A sway of 0 leaves the part's own extras alone.
        if (piece.sway != 0) part.extras.assign(part.VertexCount(), Vec4(piece.sway, 0, 0, 0));
        Append(whole, part, Compose(piece.position, piece.rotation, piece.scale), piece.color);
    }
    return faceted ? Faceted(whole) : whole;
}

}  // namespace vq::art
