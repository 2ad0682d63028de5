/*
 * Keeps the list of enabled renderers and turns each into draws for a view. `Submit` drops what is
 * hidden or out of sight and leaves the rest to the derived class's `Collect`, for which
 * `AddSubmeshes` picks materials and properties. The calls it builds point at the renderer's own
 * property blocks.
 */
#include "engine/render/renderer.h"

namespace vq {
namespace {

std::vector<Renderer*> enabledRenderers;

}  // namespace

std::span<Renderer* const> Renderer::All() {
    return enabledRenderers;
}

void Renderer::OnEnable() {
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(enabledRenderers, this);
}

void Renderer::Submit(const View& view, DrawList& list) {
    if (hiddenByLod_ || !AppearsIn(view, castShadows)) return;
    const Bounds bounds = WorldBounds();
    if (bounds.IsEmpty() || !view.frustum.Intersects(bounds)) return;
    // A shadow view does not count, so something off screen is not visible merely because it casts
    // a shadow.
    if (!view.forShadows) seenInFrame_ = Time::Frame();
    Collect(view, bounds, list);
}

bool Renderer::IsVisible() const {
    // The frame before counts because this frame's cameras may not have drawn yet: seen in frame
    // 10, it is visible in 11 and no longer in 12.
    return seenInFrame_ && *seenInFrame_ + 1 >= Time::Frame();
}

Material& Renderer::OwnMaterial(int index) {
    if (materials.empty()) SetMaterial(DefaultMaterial());
    std::shared_ptr<Material>& material = materials.at(index);
    // Any other owner counts, including a pointer that the caller holds.
    if (material.use_count() > 1) material = std::make_shared<Material>(*material);
    return *material;
}

PropertyBlock& Renderer::Properties(int materialIndex) {
    // Growing the vector may move its blocks, so references from earlier calls do not survive it.
    if (materialIndex >= std::ssize(materialProperties_)) materialProperties_.resize(materialIndex + 1);
    return materialProperties_.at(materialIndex);
}

const std::shared_ptr<Material>& Renderer::DefaultMaterial() const {
    static const auto lit = std::make_shared<Material>("lit");
    return lit;
}

void Renderer::AddSubmeshes(DrawCall call, DrawList& list) {
    if (color) properties_.Set("_Color", *color);
    // Removes "_Color" only when `color` had set it the last time, so a value that was set through
    // `Properties` stays.
    if (std::exchange(colorIsSet_, color.has_value()) && !color) properties_.Remove("_Color");
    call.properties = &properties_;
    call.receiveShadows = receiveShadows;
    for (call.submesh = 0; call.submesh < call.mesh->Data().SubmeshCount(); ++call.submesh) {
        // With two materials and four submeshes the indices are 0, 1, 1, 1. The overrides follow
        // the material's index, not the submesh's.
        const size_t index = materials.empty() ? 0 : std::min<size_t>(call.submesh, materials.size() - 1);
        call.material = (materials.empty() ? DefaultMaterial() : materials[index]).get();
        call.overrides = index < materialProperties_.size() ? &materialProperties_[index] : nullptr;
        if (call.material) list.Add(call);
    }
}

Bounds RenderBoundsOf(SceneObject& object) {
    Bounds bounds;
    for (const Renderer* renderer : object.GetAllInChildren<Renderer>()) {
        if (renderer->IsEnabled()) bounds.Enclose(renderer->WorldBounds());
    }
    return bounds;
}

}  // namespace vq
