/*
 * Settles what a material draws with: its own optional choices first, then its shader's.
 */
#include "engine/render/material.h"

#include "base/error.h"

namespace vq {

RenderQueue Material::Queue() const {
    if (queue) return *queue;
    const RenderQueue ofShader = shader->Source().queue;
    const bool blended = blend.value_or(BlendMode::Opaque) != BlendMode::Opaque;
    return blended && ofShader == RenderQueue::Opaque ? RenderQueue::Transparent : ofShader;
}

RenderState Material::StateOf(int pass) const {
    const auto& [tag, ownState] = shader->Source().passes.at(pass);
    RenderState state = ownState;
    state.cull = cull.value_or(state.cull);
    // Shadow passes take only the culling choice, so a material's blending leaves their depth
    // writes alone.
    if (tag == kShadowPass) return state;
    state.depthTest = depthTest.value_or(state.depthTest);
    if (blend) {
        state.blend = *blend;
        // An explicit Opaque turns depth writes on even where the pass has them off.
        state.depthWrite = *blend == BlendMode::Opaque;
    }
    return state;
}

void Material::OnLoaded() {
    if (!shader) throw InputError("a material needs a shader");
    // Set overwrites by name, so where a colour and a vector share one, the vector stays.
    const auto take = [&](auto& values) {
        for (const auto& [name, value] : values) Set(name, value);
        values.clear();
    };
    take(floats_);
    take(colors_);
    take(vectors_);
    take(textures_);
}

}  // namespace vq
