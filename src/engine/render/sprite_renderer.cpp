/*
 * Draws sprites with one shared unit square, which the model matrix stretches to the sprite's size
 * while the properties select its region of the texture.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/math/rotation.h"

namespace vq {
namespace {

const Mesh& UnitSquare() {
    static const Mesh square = [] {
        MeshData data;
        data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (const Vec2 uv : data.uvs) data.positions.emplace_back(uv - 0.5f, 0);
        data.AddQuad(0, 1, 2, 3);
        return Mesh(std::move(data));
    }();
    return square;
}

}  // namespace

Bounds SpriteRenderer::WorldBounds() const {
    return sprite ? UnitSquare().LocalBounds().Transformed(Placement()) : Bounds();
}

void SpriteRenderer::Collect(const View&, const Bounds& bounds, DrawList& list) {
    Properties().Set("_MainTex", sprite->texture);
    // The region's size comes first, then its lower corner: uvs from (0.5, 0) to (1, 1) give (0.5,
    // 1, 0.5, 0).
    Properties().Set("_MainTexTiling", Vec4(sprite->Region().Size(), sprite->uvMin));
    AddSubmeshes({.mesh = &UnitSquare(), .model = Placement(), .bounds = bounds}, list);
}

const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial() const {
    static const auto blended = [] {
        auto material = std::make_shared<Material>("unlit");
        material->blend = BlendMode::Alpha;
        material->cull = CullMode::Off;
        return material;
    }();
    return blended;
}

Mat4 SpriteRenderer::Placement() const {
    // The scale applies before the object's transform, so 200 pixels at 100 per unit span 2 units
    // of the object's own space.
    return Object().LocalToWorld() * Compose(Vec3(0), kIdentity, Vec3(sprite->Size(), 1));
}

}  // namespace vq
