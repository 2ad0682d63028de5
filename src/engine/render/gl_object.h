#pragma once

namespace vq {

/// Owns one OpenGL object, made on first use. It may outlive the context, as assets and statics do.
class GlObject {
public:
    enum class Kind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : kind_(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    bool Exists() const { return id_ != 0; }
    /// The object's name in OpenGL. Makes the object if need be.
    unsigned Id();

    /// How many objects of the kind have been made and not yet freed: the figure that shows a leak.
    static int LiveCount(Kind kind);

private:
    Kind kind_;
    unsigned id_ = 0;
};

}  // namespace vq
