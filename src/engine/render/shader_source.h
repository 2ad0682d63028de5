#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gpu_program.h"
#include "engine/render/render_state.h"

namespace vq {

/// A file of `content/shaders` with its includes expanded and its pragmas read; `docs/rendering.md` lists them.
class ShaderSource {
public:
    struct Pass {
        std::string tag;
        RenderState state;
    };

    struct Kernel {
        std::string name;
        std::array<int, 3> groupSize{1, 1, 1};
    };

    /// Throws `InputError`, with file and line, for a bad include or pragma.
    ShaderSource(const std::string& file, std::string_view text) { Expand(file, text); }
    /// `name` is the path below `content/shaders`, less ".glsl". None when there is no such file.
    static std::optional<ShaderSource> Find(std::string_view name);

    /// Links `program` from this text with `defines` before it, or reports why it cannot.
    void LinkPass(GpuProgram& program, const std::string& defines) const;
    void LinkKernel(GpuProgram& program, const Kernel& kernel) const;

    const std::string& File() const { return files_.front(); }
    /// With its includes expanded.
    const std::string& Text() const { return text_; }

    std::vector<Pass> passes;
    std::vector<Kernel> kernels;
    std::vector<std::string> variants;  ///< Properties whose presence is compiled in, as `HAS_Name`.
    PropertyBlock defaults;
    RenderQueue queue = RenderQueue::Opaque;

private:
    void Expand(const std::string& file, std::string_view text);
    void Include(const std::string& file);
    bool ReadPragma(const std::vector<std::string_view>& words);
    void ReportFailure(const std::string& complaints) const;

    std::string text_;
    std::vector<std::string> files_;  ///< In the order of the numbers that the driver's messages give them.
};

}  // namespace vq
