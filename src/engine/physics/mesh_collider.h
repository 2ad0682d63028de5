#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace vq {

/// The triangles of a mesh. Rays hit only their fronts.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> mesh;  ///< Without one, that of the object's `MeshRenderer`.
    bool convex = false;         ///< Takes the mesh's hull. A body that is not kinematic bumps with the hull anyway.
    COMPONENT(MeshCollider, mesh, convex);

private:
    void Build(ColliderShape& shape, Vec3 scale) const override;
};

}  // namespace vq
