/*
 * Turns a list of points into a flat strip that faces the eye. As its shape depends on the view,
 * Collect refills one ribbon mesh each time and passes it on without a model matrix, since its
 * vertices are in the world already.
 */
#include "engine/render/line_renderer.h"

namespace vq {

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    if (points.size() < 2) return bounds;
    for (size_t i = 0; i < points.size(); ++i) bounds.Enclose(WorldPoint(i));
    return bounds.Grown(width / 2);
}

void LineRenderer::Collect(const View& view, const Bounds& bounds, DrawList& list) {
    MeshData& data = ribbon_.Edit();
    data.Clear();
    const uint32_t last = points.size() - 1;
    for (uint32_t i = 0; i <= last; ++i) {
        const Vec3 point = WorldPoint(i);
        // The direction runs from the previous point to the next, clamped at both ends. Taking the
        // maximum first keeps index 0 from wrapping below zero.
        const Vec3 along = WorldPoint(std::min(i + 1, last)) - WorldPoint(std::max(i, 1u) - 1);
        const Vec3 across = Normalize(Cross(view.eye - point, along)) * (width / 2);
        data.positions.insert(data.positions.end(), {point - across, point + across});
        data.uvs.insert(data.uvs.end(), {Vec2(float(i) / last, 1), Vec2(float(i) / last, 0)});
        if (i < last) data.AddQuad(2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1);
    }
    AddSubmeshes({.mesh = &ribbon_, .bounds = bounds}, list);
}

const std::shared_ptr<Material>& LineRenderer::DefaultMaterial() const {
    static const auto unlit = std::make_shared<Material>("unlit");
    return unlit;
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return worldSpace ? points[index] : Object().PointToWorld(points[index]);
}

}  // namespace vq
