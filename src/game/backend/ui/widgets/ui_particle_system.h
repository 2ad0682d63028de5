#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace vq {

/// Draws the `ParticleEmitter` on its object as a widget, in canvas units and in real time.
class UIParticleSystem : public Graphic {
public:
    std::shared_ptr<Texture> particleTexture;  ///< A `ParticleRenderer`'s own texture takes its place.
    std::shared_ptr<Sprite> particleSprite;    ///< For when there is no texture. Without either, particles are squares.
    COMPONENT(UIParticleSystem, particleTexture, particleSprite);

    UIParticleSystem() { blocksPointer = false; }

    /// False when the object has no emitter.
    bool Initialize();

private:
    void OnCreate() override { Initialize(); }
    void OnFrame() override;
    void FillMesh(UiMesh& mesh, const Rect&, float) override;
    std::shared_ptr<Texture> MainTexture() const override;

    Ref<ParticleEmitter> emitter_;
};

}  // namespace vq
