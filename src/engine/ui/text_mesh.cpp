/*
 * Builds the mesh of a text in the world only when its bounds, width or drawing ask for it.
 * Setters for the text and offset clear builtFor_, while a new colour or atlas generation is
 * noticed by comparison in CurrentMesh.
 */
#include "engine/ui/text_mesh.h"

#include "engine/ui/draw/shapes.h"

namespace vq {
namespace {

constexpr float kPixelsPerEm = 56;

}  // namespace

void TextMesh::SetText(const std::string& text) {
    if (std::exchange(text_, text) != text) builtFor_.reset();
}

void TextMesh::SetOffset(Vec2 metres) {
    if (std::exchange(offset_, metres) != metres) builtFor_.reset();
}

const Mesh& TextMesh::CurrentMesh() const {
    ShapeAtlas& atlas = ShapeAtlas::ForWorld();
    const std::pair wanted(GetColor(), atlas.Generation());
    // The key is stored before building, so the next call with the same one returns at once.
    if (std::exchange(builtFor_, wanted) == wanted || size_ <= 0) return mesh_;

    Paragraph paragraph(markup_ ? ParseMarkup(text_, bold_) : ParsePlainText(text_, bold_));
    if (width_ > 0) paragraph.Wrap(width_ / size_);
    UiMesh quads;
    // At a size of 0.4 metres this is 56 / 0.4 = 140 pixels per metre.
    ShapeWriter(quads, atlas, kPixelsPerEm / size_)
        .Add(paragraph, {offset_, alignment_, size_, GetColor(), outline_ * size_, outlineColor_});
    MeshData& data = mesh_.Edit();
    data.Clear();
    quads.AppendTo(data);
    return mesh_;
}

Bounds TextMesh::WorldBounds() const {
    const Bounds& local = CurrentMesh().LocalBounds();
    if (local.IsEmpty()) return local;
    // It may be turned any way.
    const Vec3 reach(Length(glm::max(glm::abs(local.min), glm::abs(local.max)) * Object().Scale()));
    // The farthest corner's distance from the origin serves in every direction: extents of 4 and 3
    // give a reach of 5 at scale 1.
    return {Object().Position() - reach, Object().Position() + reach};
}

void TextMesh::Collect(const View&, const Bounds& bounds, DrawList& list) {
    Properties().Set("_MainTex", ShapeAtlas::ForWorld().GetTexture());
    Properties().SetKeyword("_FacesCamera", facesCamera_);
    AddSubmeshes({.mesh = &CurrentMesh(), .model = Object().LocalToWorld(), .bounds = bounds}, list);
}

const std::shared_ptr<Material>& TextMesh::DefaultMaterial() const {
    static const auto material = std::make_shared<Material>("text");
    return material;
}

}  // namespace vq
