/*
 * Sorts copies into square cells on the ground plane once, then on each collection picks the
 * copies to draw and their levels of detail. `Collect` rejects whole cells first, `Choose` sorts
 * the remaining copies into one batch per level, and each filled batch goes to the draw list.
 */
#include "engine/render/instanced_renderer.h"

#include <map>

#include "engine/render/quality.h"

namespace vq {
namespace {

constexpr float kCellSize = 64;

}  // namespace

// Replaces the former copies. The radii come from the levels' meshes as they are now, so changing
// those meshes calls for setting the instances again.
void InstancedRenderer::SetInstances(std::span<const Instance> instances) {
    Bounds shape;
    for (const Level& level : levels) shape.Enclose(level.mesh->LocalBounds());

    std::map<std::pair<int, int>, Cell> grid;
    bounds_ = {};
    for (const Instance& instance : instances) {
        const Mat4 placement(glm::transpose(instance.rows));
        // The columns are the scaled axes. Taking the longest keeps the radius large enough for a
        // copy stretched unevenly.
        const float scale = std::max({Length(placement[0]), Length(placement[1]), Length(placement[2])});
        const Bounds box = shape.Transformed(placement);
        const Vec3 centre = box.Center();
        // Flooring keeps cells equal in size across zero: x = -10 falls in cell -1 and x = 70 in
        // cell 1.
        Cell& cell = grid[{FloorToInt(centre.x / kCellSize), FloorToInt(centre.z / kCellSize)}];
        cell.copies.push_back({instance, centre, Length(shape.Extents()) * scale, scale});
        cell.largestScale = std::max(cell.largestScale, scale);
        cell.bounds.Enclose(box);
        bounds_.Enclose(box);
    }
    cells_.clear();
    for (auto& [place, cell] : grid) cells_.push_back(std::move(cell));
}

void InstancedRenderer::Collect(const View& view, const Bounds&, DrawList& list) {
    if (levels.empty()) return;
    batches_.resize(levels.size());
    const float bias = Quality::Current().lodBias;
    for (const Cell& cell : cells_) {
        const float nearest = Distance(cell.bounds.ClosestPoint(view.eye), view.eye);
        // Pairs the cell's nearest point with its largest scale, so a cell is dropped only if each
        // of its copies would be out of reach too.
        const bool inReach = nearest < levels.back().distance * bias * cell.largestScale;
        if (inReach && view.frustum.Intersects(cell.bounds)) Choose(cell, view, bias);
    }
    for (size_t level = 0; level < levels.size(); ++level) {
        Batch& batch = batches_[level];
        if (batch.instances.empty()) continue;
        const DrawCall call{.mesh = levels[level].mesh.get(), .bounds = batch.bounds, .instances = batch.instances};
        if (const Material* own = levels[level].material.get())
            list.Add({.mesh = call.mesh,
                      .material = own,
                      .bounds = call.bounds,
                      .properties = &Properties(),
                      .instances = call.instances,
                      .receiveShadows = false});
        else
            AddSubmeshes(call, list);
        batch.instances.clear();
        batch.bounds = {};
    }
}

void InstancedRenderer::Choose(const Cell& cell, const View& view, float bias) {
    // The clamp keeps a `shadowLevel` beyond the list at the coarsest level.
    const size_t finest = view.forShadows ? std::min<size_t>(shadowLevel, levels.size() - 1) : 0;
    for (const Copy& copy : cell.copies) {
        // Larger copies keep detail for longer: at a bias of 1, a copy of scale 2 that is 60
        // metres away counts as 30.
        const float distance = Distance(copy.centre, view.eye) / (bias * copy.scale);
        size_t level = finest;
        while (level < levels.size() && distance >= levels[level].distance) ++level;
        // Running past the last level means that the copy is too far away to draw.
        if (level == levels.size() || !view.frustum.Intersects(copy.centre, copy.radius)) continue;
        batches_[level].instances.push_back(copy.instance);
        batches_[level].bounds.Enclose(Bounds::Around(copy.centre, Vec3(2 * copy.radius)));
    }
}

}  // namespace vq
