#pragma once

#include <memory>

#include "engine/ui/ui_mesh.h"

namespace vq {

class Material;
class Mesh;
class Texture;

/// A graphic as it appears on the screen: in pixels, faded and clipped.
struct PlacedMesh {
    UiMesh mesh;
    std::shared_ptr<Texture> texture;  ///< Null for the shape atlas.
    std::shared_ptr<Material> material;
    uint64_t version = 0;  ///< Shared with no other mesh, and with no earlier state of this one.
};

/// Joins a canvas's graphics into as few draws as their order allows, and keeps the draws whose graphics are unchanged.
class BatchList {
public:
    void Begin();
    /// `placed` must last until `End`.
    void Add(const PlacedMesh& placed);
    void End();

    void Draw() const;

    size_t Count() const { return count_; }
    /// How many batches the last round had to fill again.
    int RefilledCount() const { return refilled_; }

private:
    struct Batch {
        std::vector<uint64_t> versions;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;
    };

    void CloseBatch();

    std::vector<Batch> batches_;
    std::vector<const PlacedMesh*> open_;
    size_t count_ = 0;
    int refilled_ = 0;
};

}  // namespace vq
