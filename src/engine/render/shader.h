#pragma once

#include <list>
#include <memory>

#include "engine/content/asset.h"
#include "engine/render/shader_source.h"

namespace vq {

/// The pass that cameras draw, and the one that the sun does.
inline constexpr std::string_view kForwardPass = "Forward";
inline constexpr std::string_view kShadowPass = "Shadow";

/// The passes of one file of `content/shaders`. Each variant is compiled when first drawn.
class Shader : public Asset {
public:
    explicit Shader(ShaderSource source) : source_(std::move(source)) {}

    /// The shader of `content/shaders/<name>.glsl`, read once; null when there is no such file.
    static std::shared_ptr<Shader> Named(std::string_view name);
    /// The programs of the variants of every named shader drawn so far, which stay until the end, as the shaders do.
    static int KeptPrograms();

    const ShaderSource& Source() const { return source_; }
    /// The index of the pass with this tag, or -1.
    int FindPass(std::string_view tag) const;

    /// The variant of `pass` for these properties; null, after one message, when it does not compile.
    GpuProgram* Program(int pass, PropertyChain properties) const;

private:
    struct Variant {
        int pass = 0;
        uint32_t present = 0;  ///< A bit for each of the source's variant properties.
        GpuProgram program;
    };

    std::string Defines(const Variant& variant) const;

    ShaderSource source_;
    std::vector<PropertyId> variantIds_{source_.variants.begin(), source_.variants.end()};
    mutable std::list<Variant> variants_;
};

}  // namespace vq
