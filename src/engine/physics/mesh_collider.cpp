/*
 * Builds a collider from a mesh, either as its convex hull or as its triangles. Fewer than three
 * indices leave the shape empty.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/bullet/collider_proxy.h"
#include "engine/render/mesh_renderer.h"

namespace vq {
namespace {

std::unique_ptr<btCollisionShape> MakeHull(const MeshData& data, Vec3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the bounds until `recalcLocalAabb`, which must follow `setMargin` because
    // they include the margin.
    for (const Vec3 position : data.positions) hull->addPoint(ToBullet(position * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(0.01f);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

void MeshCollider::Build(ColliderShape& shape, Vec3 scale) const {
    const auto* renderer = GetComponent<MeshRenderer>();
    const Mesh* source = mesh || !renderer ? mesh.get() : renderer->mesh.get();
    if (!source || source->Data().indices.size() < 3) return;
    const MeshData& data = source->Data();
    if (convex) {
        shape.solid = MakeHull(data, scale);
        return;
    }

    const auto triangles = std::make_shared<btTriangleMesh>();
    const auto corner = [&](size_t index) { return ToBullet(data.positions[data.indices[index]] * scale); };
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        // A mirroring scale turns triangles inside out, so the last two corners trade places: i +
        // 1 becomes i + 2, and i + 2 becomes i + 1.
        triangles->addTriangle(corner(i), corner(i + 1 + mirrored), corner(i + 2 - mirrored));
    }
    // Bullet's shape does not own the triangles that it reads.
    shape.source = triangles;
    shape.solid = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), /*useQuantizedAabbCompression=*/true);
    // Whether there is a body is settled here, so a body has its colliders rebuilt when it is
    // switched on or off.
    if (AttachedBody()) shape.hull = MakeHull(data, scale);
}

}  // namespace vq
