/*
 * Runs the object's particle emitter inside the canvas, as quads of a UI mesh. Initialize finds
 * the emitter and silences the ordinary renderer, OnFrame advances the simulation and marks the
 * mesh dirty, and FillMesh builds the quads from the particles that the emitter then holds.
 */
#include "game/backend/ui/widgets/ui_particle_system.h"

#include "engine/render/renderer.h"

namespace vq {

bool UIParticleSystem::Initialize() {
    emitter_ = GetComponent<ParticleEmitter>();
    if (!emitter_) return false;
    if (auto* renderer = GetComponent<Renderer>()) {
        // Left on, the renderer would draw the same particles a second time.
        renderer->SetEnabled(false);
        const auto texture =
            renderer->materials.empty() ? nullptr : renderer->materials.front()->GetTexture("_MainTex");
        if (texture) particleTexture = texture;
    }
    return true;
}

void UIParticleSystem::OnFrame() {
    // The lookup is tried again here, so an emitter that was missing at creation is picked up on a
    // later frame.
    if (!emitter_ && !Initialize()) return;
    emitter_->Simulate(Time::UnscaledDelta());
    MarkDirty();
}

void UIParticleSystem::FillMesh(UiMesh& mesh, const Rect&, float) {
    if (!emitter_) return;
    const bool inWorld = emitter_->space == ParticleEmitter::Space::World;
    // A texture is used whole; a sprite gives only its region, and the sheet's frames are then
    // laid out within that region.
    const Rect picture = !particleTexture && particleSprite ? particleSprite->Region() : Rect{{0, 0}, {1, 1}};
    for (const Particle& particle : emitter_->Particles()) {
        const Rect frame = emitter_->sheet.FrameAt(particle.Progress());
        // Each quad starts centred on the origin, so that the turn below spins it about its own
        // middle before it is moved into place.
        mesh.AddQuad(Rect().Grown(emitter_->SizeOf(particle) / 2),
                     {picture.PointAt(frame.min), picture.PointAt(frame.max)},
                     emitter_->ColorOf(particle) * GetColor());
        const Vec3 center = inWorld ? Object().PointToLocal(particle.position) : particle.position;
        const Quat turn = AngleAxis(-particle.rotation, kForward);
        // A quad is six vertices, so this touches only the one just added.
        for (UiVertex& vertex : std::span(mesh.vertices).last(6))
            vertex.position = center + turn * Vec3(vertex.position, 0);
    }
}

std::shared_ptr<Texture> UIParticleSystem::MainTexture() const {
    // Plain white leaves the particle's own colour unchanged when there is no picture.
    static const auto white = Texture::Paint({}, [](int, int) { return kWhite; });
    if (particleTexture) return particleTexture;
    return particleSprite && particleSprite->texture ? particleSprite->texture : white;
}

}  // namespace vq
