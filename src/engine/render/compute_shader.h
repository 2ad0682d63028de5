#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/render/shader_source.h"

namespace vq {

/// The kernels of one file of `content/shaders`. Values, textures and buffers that are `Set` stay set between
/// dispatches, and all kernels share them.
class ComputeShader : public Asset, public PropertyBlock {
public:
    explicit ComputeShader(ShaderSource source) : source_(std::move(source)), programs_(source_.kernels.size()) {}

    /// The kernels of `content/shaders/<name>.glsl`, with nothing set; null when there is no such file.
    static std::shared_ptr<ComputeShader> Named(std::string_view name);

    /// The kernel's index: its place among the file's. Throws `InputError` when there is none of that name.
    int FindKernel(std::string_view name) const;
    const std::array<int, 3>& GroupSize(int kernel) const { return source_.kernels.at(kernel).groupSize; }
    const ShaderSource& Source() const { return source_; }

    /// Runs that many thread groups. Whatever follows on the GPU sees their results.
    void Dispatch(int kernel, int groupsX, int groupsY = 1, int groupsZ = 1);

private:
    ShaderSource source_;
    std::vector<GpuProgram> programs_;
};

}  // namespace vq
