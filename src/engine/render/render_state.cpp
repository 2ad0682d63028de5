/*
 * Turns a `RenderState` into OpenGL calls for blending, culling and depth, so that a draw does not
 * depend on what the one before it left set.
 */
#include "engine/render/render_state.h"

#include <epoxy/gl.h>

namespace vq {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

void RenderState::Apply(bool mirrored) const {
    // The alpha factors keep a cleared target premultiplied, so that it can be laid over another picture.
    Switch(GL_BLEND, blend != BlendMode::Opaque);
    switch (blend) {
        case BlendMode::Opaque: break;
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // The alpha factors of zero and one leave the target's alpha as it was.
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
    Switch(GL_CULL_FACE, cull != CullMode::Off);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Clockwise triangles face front; mirroring reverses their winding, so the front must be
    // reversed with it.
    glFrontFace(mirrored ? GL_CCW : GL_CW);

    // OpenGL writes no depth while the test is disabled. A state that writes depth but passes
    // everywhere thus keeps the test on, with `GL_ALWAYS`.
    Switch(GL_DEPTH_TEST, depthWrite || depthTest != DepthTest::Always);
    glDepthFunc(depthTest == DepthTest::Always ? GL_ALWAYS : GL_LEQUAL);
    glDepthMask(depthWrite);
}

}  // namespace vq
