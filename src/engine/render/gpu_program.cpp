/*
 * Builds a program from shader texts, asks the driver which inputs survived linking, and feeds
 * those inputs from a chain of properties before a draw or dispatch. `Link` fills four lists, of
 * plain uniforms, samplers, images and storage blocks. `Use` then walks the lists and looks each
 * name up, so a property that the program lacks costs nothing.
 */
#include "engine/render/gpu_program.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/gpu_buffer.h"
#include "engine/render/texture.h"

namespace vq {
namespace {

// Includes the terminating zero. A longer name would be cut short and no longer match its
// property.
constexpr int kLongestName = 128;
constexpr int kLongestLog = 4096;

// A sampler type missing from this list is taken for a number, and `Upload` then sets its unit as
// an integer. A shader that uses another type needs it added here.
bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_ARRAY || type == GL_SAMPLER_2D_SHADOW ||
           type == GL_INT_SAMPLER_2D;
}

bool IsImage(GLenum type) {
    return type == GL_IMAGE_2D || type == GL_IMAGE_2D_ARRAY || type == GL_INT_IMAGE_2D;
}

// Null both when the property is absent and when it holds another type, since `get_if` accepts a
// null pointer.
template <class Resource>
const Resource* FindResource(PropertyChain properties, PropertyId id) {
    const auto* resource = std::get_if<std::shared_ptr<Resource>>(FindProperty(properties, id));
    return resource ? resource->get() : nullptr;
}

const Texture& WhiteTexture() {
    static const Texture white(TextureShape{}, std::vector<uint32_t>{0xFFFFFFFF});
    return white;
}

}  // namespace

// The lists are only ever appended to, so this counts on one successful call for each object.
std::string GpuProgram::Link(std::initializer_list<StageText> stages) {
    // Indexed by `Stage`, so the order must match the enum's.
    static constexpr GLenum kGlStages[] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER, GL_COMPUTE_SHADER};
    // Asking for the name makes the program, so `Attempted` is true from here on, even if a stage
    // fails to compile.
    const GLuint program = program_.Id();
    char log[kLongestLog] = "";
    GLint succeeded = GL_TRUE;
    for (const auto& [stage, text] : stages) {
        const GLuint shader = glCreateShader(kGlStages[static_cast<int>(stage)]);
        const char* characters = text.c_str();
        glShaderSource(shader, 1, &characters, nullptr);
        glCompileShader(shader);
        glGetShaderiv(shader, GL_COMPILE_STATUS, &succeeded);
        glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
        glAttachShader(program, shader);
        // An attached shader is only marked for deletion and lives as long as the program needs
        // it. Doing this before the check also covers the failing path.
        glDeleteShader(shader);
        if (!succeeded) return log;
    }
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &succeeded);
    glGetProgramInfoLog(program, kLongestLog, nullptr, log);
    if (!succeeded) return log;

    linked_ = true;
    FindUniforms();
    FindStorageBlocks();
    return {};
}

void GpuProgram::FindUniforms() {
    const GLuint program = program_.Id();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[kLongestName];
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, kLongestName, nullptr, &arraySize, &type, name);
        const GLint location = glGetUniformLocation(program, name);
        const std::string_view subscripted = name;
        // The driver reports an array as "_Bones[0]", while its property is "_Bones". Without a
        // bracket, `find` gives `npos` and the whole name is kept.
        const PropertyId id = subscripted.substr(0, subscripted.find('['));
        if (IsSampler(type)) {
            // Units are handed out in order of discovery: the first sampler gets 0, the next 1.
            // The program remembers its unit, so `Use` need only bind textures.
            samplers_.push_back({id, static_cast<int>(samplers_.size())});
            glProgramUniform1i(program, location, samplers_.back().unit);
        } else if (IsImage(type)) {
            images_.push_back({id, 0});
            // An image keeps the unit that the shader gave it, which is read back here rather than
            // assigned.
            glGetUniformiv(program, location, &images_.back().unit);
        } else {
            uniforms_.push_back({id, type, location, arraySize});
        }
    }
}

void GpuProgram::FindStorageBlocks() {
    const GLuint program = program_.Id();
    GLint count = 0;
    glGetProgramInterfaceiv(program, GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[kLongestName];
        const GLenum query = GL_BUFFER_BINDING;
        GLint binding = 0;
        glGetProgramResourceName(program, GL_SHADER_STORAGE_BLOCK, index, kLongestName, nullptr, name);
        glGetProgramResourceiv(program, GL_SHADER_STORAGE_BLOCK, index, 1, &query, 1, nullptr, &binding);
        storageBlocks_.push_back({name, binding});
    }
}

// Looks at samplers alone; a texture bound as an image does not count.
bool GpuProgram::Reads(PropertyId id) const {
    return std::ranges::count(samplers_, id, &Binding::id) > 0;
}

void GpuProgram::Use(PropertyChain properties) {
    glUseProgram(program_.Id());
    for (const Uniform& uniform : uniforms_) Upload(uniform, FindProperty(properties, uniform.id));
    for (const Binding& image : images_) {
        // A texture with layers is bound whole, so that the shader can address each layer. An
        // image without a texture leaves its unit as it was.
        if (const Texture* texture = FindResource<Texture>(properties, image.id))
            glBindImageTexture(image.unit, texture->Id(), 0, texture->Shape().layers > 0, 0, GL_READ_WRITE,
                               GlFormat(texture->Shape().format));
    }
    for (const Binding& sampler : samplers_) {
        const Texture* texture = FindResource<Texture>(properties, sampler.id);
        if (!texture) texture = &WhiteTexture();
        glActiveTexture(GL_TEXTURE0 + sampler.unit);
        glBindTexture(texture->GlTarget(), texture->Id());
    }
    // Kernels of one file share binding points among blocks, so a block without a buffer must not unbind another's.
    for (const Binding& block : storageBlocks_) {
        if (const GpuBuffer* buffer = FindResource<GpuBuffer>(properties, block.id))
            glBindBufferBase(GL_SHADER_STORAGE_BUFFER, block.unit, buffer->Id());
    }
}

// `value` is null for an absent property, and each `get_if` below then yields null, which leads to
// the defaults.
void GpuProgram::Upload(const Uniform& uniform, const PropertyValue* value) {
    // An absent matrix becomes the identity rather than zero, which would collapse all that it
    // transforms.
    if (uniform.type == GL_FLOAT_MAT4) {
        static const Mat4 kIdentity(1);
        const Mat4* matrix = std::get_if<Mat4>(value);
        return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &(matrix ? *matrix : kIdentity)[0][0]);
    }
    if (const auto* array = std::get_if<std::vector<Vec4>>(value)) {
        // A shader array of 8 takes 8 of 12 given values. Given only 3, it keeps its former values
        // in the other 5.
        const int count = std::min(uniform.arraySize, static_cast<int>(array->size()));
        return glUniform4fv(uniform.location, count, reinterpret_cast<const float*>(array->data()));
    }

    const int* whole = std::get_if<int>(value);
    const Vec4* given = std::get_if<Vec4>(value);
    // Numbers convert either way: an int 3 reaches a float uniform as 3.0, and a vector whose x is
    // 2.7 reaches an int uniform as 2.
    const Vec4 vector = given ? *given : Vec4(whole ? *whole : 0, 0, 0, 0);
    const int integer = whole ? *whole : static_cast<int>(vector.x);
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1fv(uniform.location, 1, &vector.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &vector.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &vector.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &vector.x);
        case GL_UNSIGNED_INT: return glUniform1ui(uniform.location, integer);
        default: return glUniform1i(uniform.location, integer);
    }
}

}  // namespace vq
