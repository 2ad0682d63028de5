#pragma once

#include "engine/math/curve.h"
#include "engine/render/mesh.h"
#include "kits/spline/spline.h"

namespace vq {

/// Sweeps a cross-section along a spline into the mesh of the `MeshRenderer` and `MeshCollider` beside it: a river, a
/// path, a chute. It is not to be a child of the spline, whose children are its points.
class SplineExtruder : public Component {
public:
    /// Its mesh is there for the renderer's and the collider's own creation.
    static constexpr int kCreationOrder = kPlatformOrder - 10;

    Ref<Spline> spline;
    /// From left to right for a surface that faces up, as seen along the spline.
    std::vector<Vec2> profile{{-1, 0}, {1, 0}};
    std::vector<Color> colors;  ///< One for each point of the profile, or none.
    float spacing = 2;          ///< Most metres between two cross-sections.
    float textureLength = 4;    ///< Metres of the spline in which v grows by 1; u runs from 0 to 1 across.
    COMPONENT(SplineExtruder, spline, profile, colors, spacing, textureLength);

    /// Stretches the cross-section by curves over the spline's parameter, and builds the mesh anew.
    void SetScale(Curve width, Curve height);
    /// Builds the mesh anew, as after the spline's points have been moved.
    void Rebuild();
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }

    OPERATIONS(Rebuild);

private:
    void OnCreate() override { Rebuild(); }
    MeshData Extrude() const;

    Curve width_{{0, 1}};
    Curve height_{{0, 1}};
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace vq
