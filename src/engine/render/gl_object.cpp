/*
 * Creates an OpenGL object when its id is first asked for and deletes it with its owner, keeping a
 * count of live objects for each kind.
 */
#include "engine/render/gl_object.h"

#include <epoxy/gl.h>

#include <array>

#include "engine/device/window.h"

namespace vq {
namespace {

std::array<int, 6> liveCounts{};

}  // namespace

int GlObject::LiveCount(Kind kind) {
    return liveCounts[size_t(kind)];
}

// Later calls return the same id. The first needs a current OpenGL context.
unsigned GlObject::Id() {
    if (Exists()) return id_;
    ++liveCounts[size_t(kind_)];
    switch (kind_) {
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
    }
    return id_;
}

GlObject::~GlObject() {
    if (!Exists()) return;
    // Lowered even when the context has gone, so the counts stay true at shutdown.
    --liveCounts[size_t(kind_)];
    // The objects went with their context, and OpenGL must not be called without one.
    if (!Window::HasContext()) return;
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &id_); break;
        case Kind::Texture: glDeleteTextures(1, &id_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
        case Kind::Program: glDeleteProgram(id_); break;
    }
}

}  // namespace vq
