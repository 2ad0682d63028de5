#pragma once

#include "engine/render/compute_shader.h"
#include "engine/render/texture.h"

namespace vq {

/// Ripples and foam on a patch of sea that follows the viewer, simulated on the GPU. It rests while the water is still.
class DynamicWaves {
public:
    DynamicWaves();

    /// Pushes the water about during the next step; `strength` 1 is a swimmer at full speed.
    void Stir(Vec3 position, float radius, float strength);
    void Step(Vec3 viewer, float seconds, bool foam);
    /// Clears the target to black, which is still water.
    void Clear();

    bool IsStill() const { return restless_ <= 0; }
    /// An array of one layer: height, its rate of change, and foam.
    const std::shared_ptr<Texture>& Target() const { return target_; }
    /// The patch's south-west corner, and the inverse of its width.
    Vec3 Patch() const;

private:
    void Run(std::string_view kernel);

    std::shared_ptr<ComputeShader> kernels_ = ComputeShader::Named("ocean/dynamic_waves");
    std::shared_ptr<Texture> target_, previous_;
    std::array<Vec4, 8> stirs_{};  ///< x, z, radius, strength.
    size_t stirCount_ = 0;
    Int2 cornerTexel_{0};
    float restless_ = 0;  ///< Seconds until the last ripple has died down.
};

}  // namespace vq
