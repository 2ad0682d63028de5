#pragma once

#include <optional>

#include "base/fields.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace vq {

/// A shader and the values to draw it with. Copy one to change it for a single renderer.
///
///     leaves: {Material: {shader: lit, colors: {_Color: "#7fc95b"}, floats: {_Wind: 0.2}, cull: Off}}
class Material : public Asset, public PropertyBlock {
public:
    explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}
    explicit Material(std::string_view shaderName = "lit") : Material(LoadAsset<Shader>(shaderName)) {}

    RenderQueue Queue() const;
    /// The pass's own state, with this material's choices over it.
    RenderState StateOf(int pass) const;

    std::shared_ptr<Shader> shader;
    /// Any but `Opaque` also stops depth writes and moves an opaque shader among the transparents.
    std::optional<BlendMode> blend;
    std::optional<CullMode> cull;
    std::optional<DepthTest> depthTest;
    std::optional<RenderQueue> queue;
    RECORD(Material, shader, blend, cull, depthTest, queue, floats_, colors_, vectors_, textures_);

    void OnLoaded() override;

private:
    /// What content gave, until it has been `Set`.
    TextMap<float> floats_;
    TextMap<Color> colors_;
    TextMap<Vec4> vectors_;
    TextMap<std::shared_ptr<Texture>> textures_;
};

}  // namespace vq
