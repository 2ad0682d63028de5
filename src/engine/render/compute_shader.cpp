/*
 * Finds compute kernels by name and runs them, linking a kernel's program at its first dispatch.
 */
#include "engine/render/compute_shader.h"

#include <epoxy/gl.h>

#include "base/error.h"

namespace vq {

std::shared_ptr<ComputeShader> ComputeShader::Named(std::string_view name) {
    auto source = ShaderSource::Find(name);
    return source ? std::make_shared<ComputeShader>(std::move(*source)) : nullptr;
}

int ComputeShader::FindKernel(std::string_view name) const {
    const auto found = std::ranges::find(source_.kernels, name, &ShaderSource::Kernel::name);
    if (found == source_.kernels.end()) throw InputError("shaders/{} has no kernel \"{}\"", source_.File(), name);
    return static_cast<int>(found - source_.kernels.begin());
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    // Throws on an index out of range, which is why the plain indexing below needs no check.
    GpuProgram& program = programs_.at(kernel);
    // A link is attempted once; after a failure, later dispatches do nothing.
    if (!program.Attempted()) source_.LinkKernel(program, source_.kernels[kernel]);
    if (!program.Linked()) return;
    const PropertyBlock* const properties[] = {this, &ShaderGlobals(), &source_.defaults};
    program.Use(properties);
    glDispatchCompute(groupsX, groupsY, groupsZ);
    // Makes the kernel's writes visible to later GPU commands, whichever way they read them.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

}  // namespace vq
