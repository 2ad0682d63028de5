#include "engine/render/graphics.h"

#include <epoxy/gl.h>

#include <chrono>

#include "base/error.h"
#include "engine/device/window.h"
#include "engine/render/frame_profile.h"
#include "engine/render/gpu_buffer.h"
#include "engine/render/mesh.h"
#include "engine/render/vertex_layout.h"
#include "engine/scene/guard.h"

namespace vq {
namespace {

// A software rasteriser shades vertices and sets up triangles on the thread that draws, and its threads fill pixels
// only once they are handed the draws so far. Without a hand-over until the target changes, they would wait for the
// whole of a pass to be set up, and then the game's thread for them; handing over each 0.2 ms of setting up lets both
// work at once. Much shorter spans lose more to the threads' waiting on each other than they gain.
constexpr auto kHandOverEvery = std::chrono::microseconds(200);

void HandOverWhenGathered() {
    static auto gatheringSince = std::chrono::steady_clock::now();
    const auto now = std::chrono::steady_clock::now();
    if (now - gatheringSince < kHandOverEvery) return;
    glFlush();
    gatheringSince = now;
}

constexpr PropertyId kModel = "_Model";
constexpr PropertyId kBones = "_Bones";

/// For the profile's count of pixels.
Mat4 worldToClip{1};
Int2 targetSize{1};

void RequireLimit(GLenum limit, int needed, std::string_view what) {
    GLint offered = 0;
    glGetIntegerv(limit, &offered);
    if (offered < needed) {
        throw InputError("the graphics driver ({}) offers {} {}, and the game needs {}",
                         reinterpret_cast<const char*>(glGetString(GL_RENDERER)), offered, what, needed);
    }
}

void GLAPIENTRY ReportDriverError(GLenum source, GLenum type, GLuint, GLenum, GLsizei, const char* message,
                                  const void*) {
    // The compiler's errors are reported where the shader's files are known.
    if (type == GL_DEBUG_TYPE_ERROR && source != GL_DEBUG_SOURCE_SHADER_COMPILER) Guard::Report("OpenGL", message);
}

/// Where a draw's shader finds its values. The engine's own have a block each, so that none is ever rebuilt.
std::array<const PropertyBlock*, 9> PropertiesOf(const DrawCall& call, const PropertyBlock* shadows) {
    static PropertyBlock placed, skinned, instanced;
    placed.Set(kModel, call.model);
    skinned.Set(kBones, call.bones);
    instanced.SetKeyword("_Instances", true);
    return {&placed,
            call.overrides,
            call.properties,
            call.material,
            shadows,
            call.bones.empty() ? nullptr : &skinned,
            call.instances.empty() ? nullptr : &instanced,
            &ShaderGlobals(),
            &call.material->shader->Source().defaults};
}

void DrawInstances(GLenum mode, int indexCount, const void* firstIndex, std::span<const Instance> instances) {
    static GlObject buffer(GlObject::Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
    for (unsigned i = 0; i < kInstanceAttributeCount; ++i) {
        const unsigned attribute = kFirstInstanceAttribute + i;
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(i * sizeof(Vec4)));
        glVertexAttribDivisor(attribute, 1);
        glEnableVertexAttribArray(attribute);
    }
    glDrawElementsInstanced(mode, indexCount, GL_UNSIGNED_INT, firstIndex, static_cast<int>(instances.size()));
    for (unsigned i = 0; i < kInstanceAttributeCount; ++i) glDisableVertexAttribArray(kFirstInstanceAttribute + i);
}

/// One triangle that covers the target, with no seam to shade twice.
const Mesh& CoveringTriangle() {
    static const Mesh mesh = [] {
        MeshData data;
        data.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
        data.AddTriangle(0, 1, 2);
        return Mesh(std::move(data));
    }();
    return mesh;
}

}  // namespace

void Graphics::Start() {
    RequireLimit(GL_MAX_VERTEX_SHADER_STORAGE_BLOCKS, 3, "storage blocks in a vertex shader");
    RequireLimit(GL_MAX_COMPUTE_SHADER_STORAGE_BLOCKS, 7, "storage blocks in a compute shader");
    RequireLimit(GL_MAX_VERTEX_UNIFORM_VECTORS, 4 * kMaxBones, "uniform vectors in a vertex shader");
    if (epoxy_has_gl_extension("GL_KHR_debug")) {
        glEnable(GL_DEBUG_OUTPUT);
        glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
        glDebugMessageCallback(ReportDriverError, nullptr);
    }
    // What a shader reads from the arrays that a mesh lacks.
    glVertexAttrib3f(kNormalAttribute, 0, 1, 0);
    glVertexAttrib4f(kColorAttribute, 1, 1, 1, 1);
    glVertexAttrib4f(kExtraAttribute, 0, 0, 0, 0);
    glVertexAttrib4f(kBoneIndicesAttribute, 0, 0, 0, 0);
    glVertexAttrib4f(kBoneWeightsAttribute, 1, 0, 0, 0);
    glDisable(GL_DITHER);
}

void Graphics::SetTarget(const RenderTarget* target) {
    const Int2 size = target ? target->Shape().Size() : Window::Size();
    targetSize = size;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Id() : 0);
    glViewport(0, 0, size.x, size.y);
    SetScissor(std::nullopt);
    ShaderGlobals().Set("_TargetSize", Vec4(size, 1.0f / Vec2(size)));
}

void Graphics::Clear(std::optional<Color> color, bool depth) {
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Graphics::SetScissor(std::optional<Rect> area) {
    if (!area) return glDisable(GL_SCISSOR_TEST);
    const Int2 corner = glm::round(area->min);
    const Int2 size = glm::max(Int2(glm::round(area->max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Graphics::SetView(const Mat4& view, const Mat4& projection) {
    PropertyBlock& globals = ShaderGlobals();
    worldToClip = projection * view;
    globals.Set("_ViewProjection", worldToClip);
    globals.Set("_InverseViewProjection", glm::inverse(projection * view));
    globals.Set("_View", view);
    globals.Set("_Projection", projection);
}

void Graphics::Draw(const DrawCall& call, int pass, const PropertyBlock* shadows) {
    const MeshData& data = call.mesh->Data();
    const Submesh submesh = data.SubmeshAt(call.submesh);
    if (submesh.indexCount == 0) return;
    const auto properties = PropertiesOf(call, shadows);
    GpuProgram* program = call.material->shader->Program(pass, properties);
    if (!program) return;

    program->Use(properties);
    call.material->StateOf(pass).Apply(glm::determinant(Mat3(call.model)) < 0);
    call.mesh->Bind();

    if (FrameProfile::IsEnabled()) FrameProfile::Count(call, program, worldToClip, targetSize);
    const GLenum mode = data.topology == Topology::Lines ? GL_LINES : GL_TRIANGLES;
    const auto* firstIndex = reinterpret_cast<const void*>(submesh.firstIndex * sizeof(uint32_t));
    if (call.arguments) {
        glBindBuffer(GL_DRAW_INDIRECT_BUFFER, call.arguments->Id());
        glDrawElementsIndirect(mode, GL_UNSIGNED_INT, nullptr);
    } else if (call.instances.empty()) {
        glDrawElements(mode, submesh.indexCount, GL_UNSIGNED_INT, firstIndex);
    } else {
        DrawInstances(mode, submesh.indexCount, firstIndex, call.instances);
    }
    HandOverWhenGathered();
}

bool Graphics::Reads(const DrawCall& call, int pass, const PropertyBlock* shadows, PropertyId texture) {
    const GpuProgram* program = call.material->shader->Program(pass, PropertiesOf(call, shadows));
    return program && program->Reads(texture);
}

void Graphics::Blit(std::shared_ptr<Texture> source, const RenderTarget* destination, const Material& material,
                    int pass) {
    static PropertyBlock properties;
    properties.Set("_MainTex", std::move(source));
    SetTarget(destination);
    if (FrameProfile::IsEnabled()) FrameProfile::CountCovering(targetSize);
    Draw({.mesh = &CoveringTriangle(), .material = &material, .properties = &properties}, pass);
    properties.RemoveAll();
}

void Graphics::Blit(std::shared_ptr<Texture> source, const RenderTarget* destination) {
    static const Material copy("copy");
    Blit(std::move(source), destination, copy);
}

}  // namespace vq
