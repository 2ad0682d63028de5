/*
 * Places the profile at even steps along the spline, joins the rings into quads, and hands one
 * shared mesh to the renderer and collider beside it. Creation and new scale curves go through the
 * same rebuild, which checks the settings before it replaces the mesh.
 */
#include "kits/spline/spline_extruder.h"

#include "base/error.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace vq {

void SplineExtruder::SetScale(Curve width, Curve height) {
    width_ = std::move(width);
    height_ = std::move(height);
    Rebuild();
}

void SplineExtruder::Rebuild() {
    if (!spline || profile.size() < 2 || spacing <= 0 || (!colors.empty() && colors.size() != profile.size())) {
        throw InputError(
            "{} needs a spline, a spacing above 0, two or more profile points, and a colour for each or none",
            Object().FullName());
    }
    mesh_ = std::make_shared<Mesh>(Extrude());
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->mesh = mesh_;
    if (auto* collider = GetComponent<MeshCollider>()) {
        collider->mesh = mesh_;
        collider->Rebuild();
    }
}

MeshData SplineExtruder::Extrude() const {
    const SplinePath& path = spline->Path();
    const Mat4 toLocal = Object().WorldToLocal();
    // Rounded up, so that rings are never farther apart than `spacing`: 9 metres at 2 make 5 spans
    // of 1.8 metres. A path without length still gets one span.
    const int spans = std::max(1, CeilToInt(path.Length() / spacing));
    const auto across = static_cast<uint32_t>(profile.size());

    MeshData data;
    for (int ring = 0; ring <= spans; ++ring) {
        const float t = static_cast<float>(ring) / static_cast<float>(spans);
        const Mat4 frame =
            toLocal * Compose(path.PointAt(t), path.RotationAt(t), {width_.Evaluate(t), height_.Evaluate(t), 1});
        for (uint32_t i = 0; i < across; ++i) {
            const uint32_t vertex = data.VertexCount();
            data.positions.push_back(TransformPoint(frame, Vec3(profile[i], 0)));
            data.uvs.emplace_back(static_cast<float>(i) / static_cast<float>(across - 1),
                                  t * path.Length() / textureLength);
            // The first ring and the first point across have nothing behind them to join. With 2
            // points across, vertex 3 closes the quad 0, 2, 3, 1.
            if (ring > 0 && i > 0) data.AddQuad(vertex - across - 1, vertex - 1, vertex, vertex - across);
        }
        data.colors.insert(data.colors.end(), colors.begin(), colors.end());
    }
    data.ComputeNormals();
    return data;
}

}  // namespace vq
