/*
 * Tests generated meshes by measuring them: the signed volume reveals holes and turned faces, and
 * normals recomputed from the faces reveal stored normals that point the wrong way. The cloud test
 * uses the same two measures, and adds a limit on how uneven the middle of its top may be.
 */
#include <gtest/gtest.h>

#include "art/shapes/mesh_builder.h"
#include "art/shapes/plain_meshes.h"
#include "art/sky/cloud_mesh.h"

namespace vq::art {
namespace {

/// The enclosed volume: negative when the mesh is inside out, and wrong when it has a hole or a turned face.
float VolumeOf(const MeshData& mesh) {
    // Moves the mesh off the origin. A closed mesh has the same volume anywhere, but a missing
    // face whose plane runs through the origin would add zero and go unnoticed.
    const Vec3 offset(3, 5, 7);
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.positions[mesh.indices[i + k]] + offset; };
        // Each triangle adds the signed volume of the tetrahedron it forms with the origin.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shapes, AreClosedAndTheirNormalsFollowTheirFaces) {
    MeshData mirrored;
    // A negative scale mirrors the box and would leave its faces wound inwards, for a volume of
    // -2, unless Append turns them.
    Append(mirrored, BoxMesh{}.Geometry(), Compose({1, 0, 0}, Euler(10, 20, 30), {-2, 1, 1}));
    // The fourth number is the radius. It shrinks to 0 within 0.01 at both ends, which closes the
    // tube into a cylinder of radius 1 and length 2.
    const Vec4 path[] = {{0, 0, -0.01f, 0}, {0, 0, 0, 1}, {0, 0, 2, 1}, {0, 0, 2.01f, 0}};
    // Volumes are those of the ideal solids. The capsule is a sphere, 4π/3, plus a cylinder of
    // length 2, 2π, together 10π/3.
    const struct {
        const char* name;
        MeshData mesh;
        float volume;
    } cases[] = {
        {"box", BoxMesh{.size = {1, 2, 3}}.Geometry(), 6},
        {"rounded box", BoxMesh{.size = {1, 2, 3}, .rounding = 0.05f}.Geometry(), 6},
        {"sphere", SphereMesh{.radius = 1, .sides = 32}.Geometry(), 4 * kPi / 3},
        {"capsule", SphereMesh{.radius = 1, .sides = 32, .stretch = 2}.Geometry(), 10 * kPi / 3},
        {"cylinder", CylinderMesh{.radius = 1}.Geometry(), kPi},
        {"cone", CylinderMesh{.radius = 1, .topRadius = 0}.Geometry(), kPi / 3},
        {"torus", TorusMesh{.radius = 2, .thickness = 0.5f, .tubeSides = 24}.Geometry(), kPi * kPi},
        {"tube", Tube(path, 24), 2 * kPi},
        {"mirrored", mirrored, 2},
        {"faceted", Faceted(mirrored), 2},
    };
    for (const auto& [name, mesh, volume] : cases) {
        SCOPED_TRACE(name);
        // Flat facets cut inside the round shape, so some loss is expected: a ring of 24 sides
        // encloses about 1.1% less than its circle.
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.03f);
        MeshData fromFaces = mesh;
        fromFaces.ComputeNormals();
        for (const uint32_t index : mesh.indices) ASSERT_GT(Dot(mesh.normals[index], fromFaces.normals[index]), 0.3f);
    }
}

TEST(Cloud, IsClosedAndItsMiddleIsLevelEnoughToStandOn) {
    const CloudMesh cloud{.size = {8.6f, 2.6f, 8.6f}, .top = 0.4f, .billows = 13, .seed = 4};
    const MeshData mesh = cloud.Geometry();
    EXPECT_GT(VolumeOf(mesh), 8.6f * 8.6f * 2.6f * 0.3f);
    MeshData fromFaces = mesh;
    fromFaces.ComputeNormals();
    float lowest = kInfinity, highest = -kInfinity;
    int turned = 0;
    for (uint32_t i = 0; i < mesh.VertexCount(); ++i) {
        turned += Dot(mesh.normals[i], fromFaces.normals[i]) < 0.3f;
        const Vec3 point = mesh.positions[i];
        // Keeps upward-facing vertices within 2.5 of the axis, so sides and underside do not
        // count.
        if (Length(Vec2(point.x, point.z)) > 2.5f || mesh.normals[i].y < 0.5f) continue;
        lowest = std::min(lowest, point.y);
        highest = std::max(highest, point.y);
    }
    // Only at the poles, where the faces have no area, do the two disagree.
    EXPECT_LE(turned, 2);
    // With top at 0.4, the heights must lie between 0.1 and 0.9.
    EXPECT_GT(lowest, cloud.top - 0.3f);
    EXPECT_LT(highest, cloud.top + 0.5f);
}

}  // namespace
}  // namespace vq::art
