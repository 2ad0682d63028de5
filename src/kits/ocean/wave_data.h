#pragma once

#include "engine/render/compute_shader.h"
#include "engine/render/gpu_buffer.h"
#include "engine/render/texture.h"

namespace vq {

/// How the waves move the water round the viewer, for other kernels to read: a texture array whose slices cover ever
/// wider squares, and a buffer that says where each lies. `shaders/include/wave_data.glsl` reads them.
class WaveData {
public:
    static constexpr int kSliceCount = 3;

    WaveData();

    /// `waves` are in the form of `Wave::At`.
    void Fill(std::span<const Vec4> waves, Vec3 viewer);
    /// Sets "_AnimatedWaves", "_CascadeData" and "_SliceCount".
    void BindTo(PropertyBlock& reader) const;

private:
    std::shared_ptr<ComputeShader> kernels_ = ComputeShader::Named("ocean/wave_data");
    std::shared_ptr<Texture> slices_;
    std::shared_ptr<GpuBuffer> cascades_ = std::make_shared<GpuBuffer>(kSliceCount, sizeof(Vec4));
};

}  // namespace vq
