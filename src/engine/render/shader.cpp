/*
 * Keeps shaders by name and compiles their variants on demand. `Named` fills the cache, and
 * `Program` finds the variant for a pass and the set of properties present, linking it at the
 * first request. Neither store drops an entry during the run.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <map>

namespace vq {
namespace {

/// Each file's shader, kept for the whole run.
std::map<std::string, std::shared_ptr<Shader>>& Shaders() {
    static std::map<std::string, std::shared_ptr<Shader>> shaders;
    return shaders;
}

}  // namespace

std::shared_ptr<Shader> Shader::Named(std::string_view name) {
    // A name without a file leaves a null entry, so the file is looked for again at the next call
    // and counting has to skip it.
    std::shared_ptr<Shader>& shader = Shaders()[std::string(name)];
    if (shader) return shader;
    if (auto source = ShaderSource::Find(name)) shader = std::make_shared<Shader>(std::move(*source));
    return shader;
}

int Shader::KeptPrograms() {
    int count = 0;
    for (const auto& [name, shader] : Shaders()) {
        if (!shader) continue;
        // Variants that failed to link are counted too.
        count += int(std::ranges::count_if(shader->variants_, [](const Variant& v) { return v.program.Attempted(); }));
    }
    return count;
}

int Shader::FindPass(std::string_view tag) const {
    const auto found = std::ranges::find(source_.passes, tag, &ShaderSource::Pass::tag);
    return found == source_.passes.end() ? -1 : static_cast<int>(found - source_.passes.begin());
}

GpuProgram* Shader::Program(int pass, PropertyChain properties) const {
    uint32_t present = 0;
    for (size_t bit = 0; bit < variantIds_.size(); ++bit) {
        // With the first and third of three variant properties present, the mask is binary 101, or
        // 5. It has room for 32 properties.
        if (FindProperty(properties, variantIds_[bit])) present |= 1u << bit;
    }
    auto variant =
        std::ranges::find_if(variants_, [&](const Variant& v) { return v.pass == pass && v.present == present; });
    if (variant == variants_.end()) {
        // A list keeps its elements in place, so program pointers returned earlier stay valid as
        // variants are added.
        variant = variants_.emplace(variants_.end());
        variant->pass = pass;
        variant->present = present;
    }
    // A failure is remembered, so a broken variant is not compiled and reported again at each
    // draw.
    if (!variant->program.Attempted()) source_.LinkPass(variant->program, Defines(*variant));
    return variant->program.Linked() ? &variant->program : nullptr;
}

std::string Shader::Defines(const Variant& variant) const {
    std::string defines = "#define PASS_" + source_.passes.at(variant.pass).tag + "\n";
    for (size_t bit = 0; bit < source_.variants.size(); ++bit) {
        // The property's own underscore completes the name: "_Color" gives `HAS_Color`.
        if (variant.present >> bit & 1) defines += "#define HAS" + source_.variants[bit] + "\n";
    }
    return defines;
}

}  // namespace vq
