/*
 * Turns the emitter's particles into one mesh of quads and submits it for drawing. The four
 * vertices of a quad share the particle's position, and `extras` holds the corner, size and turn
 * needed to spread them. Positions stay in the emitter's space, and `Placement` takes both mesh
 * and bounds to the world.
 */
#include "engine/particles/particle_renderer.h"

namespace vq {

Bounds ParticleRenderer::WorldBounds() const {
    if (!emitter_ || emitter_->Particles().empty()) return {};
    Bounds bounds;
    float reach = 0;
    for (const Particle& particle : emitter_->Particles()) {
        bounds.Enclose(particle.position);
        // `Enclose` sees bare points, so the box must grow by the largest size plus stretch; this
        // happens before the transform, which then scales the margin too.
        reach = std::max(reach, emitter_->SizeOf(particle) + Length(particle.velocity) * stretch);
    }
    return bounds.Grown(reach).Transformed(Placement());
}

void ParticleRenderer::OnCreate() {
    emitter_ = &Require<ParticleEmitter>();
    defaultMaterial_ = LoadAsset<Material>("materials/particles/soft");
}

void ParticleRenderer::Collect(const View& view, const Bounds& bounds, DrawList& list) {
    // Leaves before the frame check, so a shadow view never triggers a build.
    if (view.forShadows) return;
    // The first view of a frame builds the mesh and later ones reuse it.
    if (std::exchange(builtInFrame_, Time::Frame()) != Time::Frame()) BuildMesh();
    AddSubmeshes({.mesh = &mesh_, .model = Placement(), .bounds = bounds}, list);
}

Mat4 ParticleRenderer::Placement() const {
    return emitter_->space == ParticleEmitter::Space::Local ? Object().LocalToWorld() : Mat4(1);
}

void ParticleRenderer::BuildMesh() {
    constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    MeshData& data = mesh_.Edit();
    data.Clear();
    for (const Particle& particle : emitter_->Particles()) {
        const Color color = emitter_->ColorOf(particle);
        const Rect frame = emitter_->sheet.FrameAt(particle.Progress());
        const Vec2 sizeAndTurn(emitter_->SizeOf(particle), Radians(particle.rotation));
        const uint32_t first = data.VertexCount();
        for (const Vec2 corner : kCorners) {
            data.positions.push_back(particle.position);
            // The normal slot carries the stretch vector, not a surface direction.
            data.normals.push_back(particle.velocity * stretch);
            data.colors.push_back(color);
            data.uvs.push_back(frame.PointAt(corner));
            data.extras.emplace_back(corner * 2.0f - 1.0f, sizeAndTurn);
        }
        data.AddQuad(first, first + 1, first + 2, first + 3);
    }
}

}  // namespace vq
