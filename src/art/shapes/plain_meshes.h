#pragma once

#include "base/fields.h"
#include "engine/math/rotation.h"
#include "engine/render/mesh.h"

namespace vq::art {

/// Base of the generators whose geometry other generators can use as it is. All are centred on their origin.
template <class Generator>
struct MeshGenerator {
    std::shared_ptr<Mesh> Build() const {
        return std::make_shared<Mesh>(static_cast<const Generator&>(*this).Geometry());
    }
};

struct BoxMesh : MeshGenerator<BoxMesh> {
    Vec3 size{1};
    float rounding = 0;  ///< Radius of the edges.
    RECORD(BoxMesh, size, rounding);

    MeshData Geometry() const;
};

struct SphereMesh : MeshGenerator<SphereMesh> {
    float radius = 0.5f;
    int sides = 20;
    float stretch = 0;  ///< Length of a straight middle along y, which makes it a capsule.
    RECORD(SphereMesh, radius, sides, stretch);

    MeshData Geometry() const;
};

/// Upright, with both ends closed.
struct CylinderMesh : MeshGenerator<CylinderMesh> {
    float radius = 0.5f;
    std::optional<float> topRadius;  ///< 0 makes a cone.
    float height = 1;
    int sides = 20;
    RECORD(CylinderMesh, radius, topRadius, height, sides);

    MeshData Geometry() const;
};

/// Level, facing up. Light and haze are worked out at the vertices, so a wide one needs a cell every 20 m or so.
struct PlaneMesh : MeshGenerator<PlaneMesh> {
    Vec2 size{10};
    int cells = 8;  ///< Along each side.
    RECORD(PlaneMesh, size, cells);

    MeshData Geometry() const;
};

/// Upright, seen by a camera that looks along z.
struct QuadMesh : MeshGenerator<QuadMesh> {
    Vec2 size{1};
    RECORD(QuadMesh, size);

    MeshData Geometry() const;
};

/// A ring that lies flat.
struct TorusMesh : MeshGenerator<TorusMesh> {
    float radius = 0.5f;
    float thickness = 0.15f;  ///< Radius of the tube.
    int sides = 24;
    int tubeSides = 8;
    RECORD(TorusMesh, radius, thickness, sides, tubeSides);

    MeshData Geometry() const;
};

/// Anything turned on a lathe: a vase, a post, a toadstool.
struct LatheMesh : MeshGenerator<LatheMesh> {
    std::vector<Vec2> profile;  ///< (radius, height) from the bottom up; a point given twice is a sharp edge.
    int sides = 16;
    RECORD(LatheMesh, profile, sides);

    MeshData Geometry() const;
};

/// Other meshes, placed, coloured and merged into one: a prop that content puts together.
struct CompoundMesh : MeshGenerator<CompoundMesh> {
    struct Piece {
        std::shared_ptr<Mesh> mesh;
        Vec3 position{0};
        Quat rotation = kIdentity;
        Vec3 scale{1};
        Color color;
        float sway = 0;  ///< Its share of the lit shader's wind.
        RECORD(Piece, mesh, position, rotation, scale, color, sway);
    };

    std::vector<Piece> pieces;
    bool faceted = false;
    RECORD(CompoundMesh, pieces, faceted);

    MeshData Geometry() const;
};

}  // namespace vq::art
