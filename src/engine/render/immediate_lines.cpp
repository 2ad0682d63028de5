/*
 * Gathers line segments in a mesh, then draws them in one call and empties it for the next batch.
 */
#include "engine/render/immediate_lines.h"

#include "engine/render/draw_call.h"
#include "engine/render/graphics.h"

namespace vq {

void ImmediateLines::Add(Vec3 from, Vec3 to, Color color) {
    MeshData& data = mesh_.Edit();
    data.topology = Topology::Lines;
    for (const Vec3 end : {from, to}) {
        // Taken before the position is added, so it is the new vertex's own index.
        data.indices.push_back(data.VertexCount());
        data.positions.push_back(end);
        data.colors.push_back(color);
    }
}

void ImmediateLines::Flush() {
    if (mesh_.Data().indices.empty()) return;
    if (!material_) material_.emplace("unlit").depthTest = DepthTest::Always;
    Graphics::Draw({.mesh = &mesh_, .material = &*material_});
    mesh_.Edit().Clear();
}

}  // namespace vq
