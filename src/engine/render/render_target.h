#pragma once

#include <optional>

#include "engine/render/texture.h"

namespace vq {

struct TargetShape {
    int width = 1;
    int height = 1;
    std::optional<TextureFormat> color = TextureFormat::Rgba8;
    std::optional<TextureFormat> depth = std::nullopt;
    int samples = 1;  ///< Above 1, the target has no textures: copy it into one that has.

    Int2 Size() const { return {width, height}; }
    bool operator==(const TargetShape&) const = default;
};

/// Somewhere to draw other than the screen: a colour texture, a depth texture or both.
class RenderTarget : public Asset {
public:
    explicit RenderTarget(const TargetShape& shape);
    /// Draws into existing textures of one size. Either may be null.
    RenderTarget(std::shared_ptr<Texture> color, std::shared_ptr<Texture> depth);

    const TargetShape& Shape() const { return shape_; }
    const std::shared_ptr<Texture>& ColorTexture() const { return color_; }
    const std::shared_ptr<Texture>& DepthTexture() const { return depth_; }

    /// Copies what both targets have, pixel for pixel. They must agree in size and formats.
    void CopyTo(RenderTarget& destination) const;

    /// Waits for the GPU and returns the colours, as a texture whose pixels can be read.
    std::shared_ptr<Texture> ReadBack() const;

    /// The framebuffer's name in OpenGL.
    unsigned Id() const;

private:
    void Attach(unsigned attachment, TextureFormat format, const Texture* texture, GlObject& multisampled) const;

    TargetShape shape_;
    std::shared_ptr<Texture> color_;
    std::shared_ptr<Texture> depth_;
    mutable GlObject framebuffer_{GlObject::Kind::Framebuffer};
    mutable GlObject colorSamples_{GlObject::Kind::Renderbuffer};
    mutable GlObject depthSamples_{GlObject::Kind::Renderbuffer};
};

/// Makes `target` anew unless it already has this shape.
RenderTarget& Reshape(std::unique_ptr<RenderTarget>& target, const TargetShape& shape);

}  // namespace vq
