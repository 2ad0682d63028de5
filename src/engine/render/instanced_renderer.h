#pragma once

#include "engine/render/renderer.h"

namespace vq {

/// Draws many still copies of one thing, such as the trees of a wood. Each copy is culled and given a level of detail
/// on its own, and each level is one draw.
class InstancedRenderer : public Renderer {
public:
    struct Level {
        std::shared_ptr<Mesh> mesh;
        float distance = kInfinity;  ///< Metres up to which a copy of scale 1 uses it, at a LOD bias of 1.
        /// In place of the renderer's materials, for a level drawn otherwise, such as a picture on a card.
        std::shared_ptr<Material> material;
        RECORD(Level, mesh, distance, material);
    };

    std::vector<Level> levels;  ///< Finest first. Copies beyond the last are not drawn.
    int shadowLevel = 0;        ///< The finest level that casts shadows; a coarse one saves many triangles.
    COMPONENT(InstancedRenderer, levels, shadowLevel);

    /// Their placements are in the world. Set `levels` first.
    void SetInstances(std::span<const Instance> instances);

    Bounds WorldBounds() const override { return bounds_; }

private:
    struct Copy {
        Instance instance;
        Vec3 centre;
        float radius;
        float scale;
    };

    /// Neighbouring copies, which are culled together before they are culled one by one.
    struct Cell {
        Bounds bounds;
        float largestScale = 0;
        std::vector<Copy> copies;
    };

    struct Batch {
        std::vector<Instance> instances;
        Bounds bounds;
    };

    void Collect(const View& view, const Bounds& bounds, DrawList& list) override;
    void Choose(const Cell& cell, const View& view, float bias);

    std::vector<Cell> cells_;
    std::vector<Batch> batches_;  ///< One for each level; kept only for their memory.
    Bounds bounds_;
};

}  // namespace vq
