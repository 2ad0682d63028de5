/*
 * Gathers neighbouring graphics of equal texture and material into shared meshes. A round is
 * Begin, then Add for each graphic in drawing order, then End, and Draw submits what the last
 * round left. Slots in batches_ outlive a round: the nth batch is compared with what the nth slot
 * last held, and a slot with the same versions keeps its mesh.
 */
#include "engine/ui/draw/batch_list.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/draw/shape_atlas.h"

namespace vq {
namespace {

/// Bounds what one changed label has to copy and upload again.
constexpr size_t kMostGraphicsInBatch = 128;

}  // namespace

void BatchList::Begin() {
    open_.clear();
    count_ = 0;
    refilled_ = 0;
}

void BatchList::Add(const PlacedMesh& placed) {
    if (placed.mesh.vertices.empty()) return;
    // Comparing with the last open graphic is enough, since all open ones agree. Textures A, B, A
    // make three batches, because joining the two As would change the drawing order.
    if (!open_.empty() && (open_.size() == kMostGraphicsInBatch || placed.texture != open_.back()->texture ||
                           placed.material != open_.back()->material)) {
        CloseBatch();
    }
    open_.push_back(&placed);
}

void BatchList::End() {
    if (!open_.empty()) CloseBatch();
}

void BatchList::CloseBatch() {
    if (count_ == batches_.size()) batches_.push_back({.mesh = std::make_shared<Mesh>()});
    Batch& batch = batches_[count_++];
    if (!std::ranges::equal(batch.versions, open_, {}, {}, &PlacedMesh::version)) {
        batch.versions.clear();
        MeshData& data = batch.mesh->Edit();
        data.Clear();
        for (const PlacedMesh* placed : open_) {
            batch.versions.push_back(placed->version);
            placed->mesh.AppendTo(data);
        }
        batch.texture = open_.front()->texture;
        batch.material = open_.front()->material;
        ++refilled_;
    }
    open_.clear();
}

void BatchList::Draw() const {
    static PropertyBlock properties;
    for (const Batch& batch : std::span(batches_).first(count_)) {
        properties.Set("_MainTex", batch.texture ? batch.texture : ShapeAtlas::ForScreen().GetTexture());
        properties.SetKeyword("_Coverage", !batch.texture);
        Graphics::Draw({.mesh = batch.mesh.get(), .material = batch.material.get(), .properties = &properties});
    }
    properties.RemoveAll();
}

}  // namespace vq
