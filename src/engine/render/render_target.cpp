/*
 * Wraps an OpenGL framebuffer around textures, or around multisampled renderbuffers when the shape
 * asks for more than one sample. The constructors settle the shape and the textures, while `Id`
 * builds the framebuffer when first asked, which `CopyTo` and `ReadBack` rely on. These three put
 * the current draw target back afterwards, so a caller need not bind its own again.
 */
#include "engine/render/render_target.h"

#include <epoxy/gl.h>

namespace vq {
namespace {

/// Puts the framebuffer that is being drawn into back at the end of a scope.
class KeepDrawTarget {
public:
    KeepDrawTarget() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_); }
    // Binding `GL_FRAMEBUFFER` sets the read target as well, which therefore ends up equal to the
    // draw target and not to what it was before.
    ~KeepDrawTarget() { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

private:
    GLint framebuffer_ = 0;
};

}  // namespace

RenderTarget::RenderTarget(const TargetShape& shape) : shape_(shape) {
    // `Shape` reports the raised size, so a caller of `Reshape` has to ask for at least 1 by 1 to
    // find a match next time.
    shape_.width = std::max(shape.width, 1);
    shape_.height = std::max(shape.height, 1);
    if (shape.samples > 1) return;
    if (shape.color) color_ = std::make_shared<Texture>(TextureShape{shape_.width, shape_.height, *shape.color});
    if (shape.depth) depth_ = std::make_shared<Texture>(TextureShape{shape_.width, shape_.height, *shape.depth});
}

RenderTarget::RenderTarget(std::shared_ptr<Texture> color, std::shared_ptr<Texture> depth)
    : color_(std::move(color)), depth_(std::move(depth)) {
    // At least one of the two textures must exist, since the size is taken from it.
    const Texture& either = color_ ? *color_ : *depth_;
    // A default shape has a colour format, so colour is emptied here first; a target with depth
    // alone then reports no colour.
    shape_ = {either.Width(), either.Height(), std::nullopt};
    if (color_) shape_.color = color_->Shape().format;
    if (depth_) shape_.depth = depth_->Shape().format;
}

void RenderTarget::CopyTo(RenderTarget& destination) const {
    const KeepDrawTarget keep;
    const GLbitfield shared = (shape_.color && destination.shape_.color ? GL_COLOR_BUFFER_BIT : 0) |
                              (shape_.depth && destination.shape_.depth ? GL_DEPTH_BUFFER_BIT : 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.Id());
    // `Id` may build the framebuffer at this point. It leaves the draw binding on the destination,
    // and the read binding is set after it returns.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    // A multisampled source is resolved by this blit, for which OpenGL ES wants both rectangles
    // alike.
    glBlitFramebuffer(0, 0, shape_.width, shape_.height, 0, 0, shape_.width, shape_.height, shared, GL_NEAREST);
}

std::shared_ptr<Texture> RenderTarget::ReadBack() const {
    const KeepDrawTarget keep;
    std::vector<uint32_t> pixels(static_cast<size_t>(shape_.width) * shape_.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    // Four bytes for each pixel fill one `uint32_t`, so rows meet the default packing alignment of
    // 4 without padding.
    glReadPixels(0, 0, shape_.width, shape_.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return std::make_shared<Texture>(TextureShape{shape_.width, shape_.height}, pixels);
}

unsigned RenderTarget::Id() const {
    if (framebuffer_.Exists()) return framebuffer_.Id();
    const KeepDrawTarget keep;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    if (shape_.color) Attach(GL_COLOR_ATTACHMENT0, *shape_.color, color_.get(), colorSamples_);
    if (shape_.depth) Attach(GL_DEPTH_ATTACHMENT, *shape_.depth, depth_.get(), depthSamples_);
    return framebuffer_.Id();
}

void RenderTarget::Attach(unsigned attachment, TextureFormat format, const Texture* texture,
                          GlObject& multisampled) const {
    if (texture) return glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture->Id(), 0);
    // A format without a texture occurs only when the shape has several samples.
    glBindRenderbuffer(GL_RENDERBUFFER, multisampled.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, shape_.samples, GlFormat(format), shape_.width, shape_.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, multisampled.Id());
}

RenderTarget& Reshape(std::unique_ptr<RenderTarget>& target, const TargetShape& shape) {
    // Replacing the target destroys the old one, so references from an earlier call must not be
    // kept across a change of shape.
    if (!target || target->Shape() != shape) target = std::make_unique<RenderTarget>(shape);
    return *target;
}

}  // namespace vq
