#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/render/renderer.h"

namespace vq {

/// Draws the particles of the emitter beside it as squares that face the camera, all in one call.
///
/// The vertex shader turns the squares (`include/particle.glsl`), so one mesh a frame serves every camera.
class ParticleRenderer : public Renderer {
public:
    float stretch = 0;  ///< Seconds of its travel by which a particle is drawn out, for sparks and rain.
    COMPONENT(ParticleRenderer, stretch);

    Bounds WorldBounds() const override;

private:
    void OnCreate() override;
    void Collect(const View& view, const Bounds& bounds, DrawList& list) override;
    const std::shared_ptr<Material>& DefaultMaterial() const override { return defaultMaterial_; }

    /// From the emitter's space to the world.
    Mat4 Placement() const;
    void BuildMesh();

    Ref<ParticleEmitter> emitter_;
    std::shared_ptr<Material> defaultMaterial_;
    Mesh mesh_;
    int builtInFrame_ = -1;
};

}  // namespace vq
