#include "art/sky/sky_mesh.h"

#include "art/cache/cached_texture.h"
#include "art/land/land_noise.h"
#include "art/shapes/mesh_builder.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"

namespace vq::art {
namespace {

/// Puts every camera inside the mesh's bounds, so that it is never culled.
constexpr float kRadius = 10000;

/// What a light is, in `extras.x`.
enum class Light { Star, Sun, Moon };

/// A picture in the sky; `size` is in radians.
void AddPanel(MeshData& sky, Quat facing, Vec2 size, Vec2 firstUv, Vec2 lastUv, Vec4 extra) {
    MeshData panel = Surface(1, 1, [&](Vec2 uv) { return facing * Vec3((uv - 0.5f) * size, 1); });
    for (Vec2& uv : panel.uvs) uv = glm::mix(firstUv, lastUv, uv);
    panel.extras.assign(4, extra);
    Append(sky, panel);
}

/// One cloud's picture: balls of vapour heaped on a flat base, each lit from above.
void PaintCloud(std::vector<Vec2>& lightAndCover, Int2 size, Random& random) {
    const float aspect = float(size.x) / float(size.y), summit = random.Range(-0.3f, 0.3f),
                tall = random.Range(0.5f, 0.68f);
    constexpr int kBalls = 90;
    for (int ball = 0; ball < kBalls; ++ball) {
        // The highest come first, so that the lower ones billow in front of them.
        const float level = 1 - float(ball) / kBalls,
                    across = (Repeat(0.618f * float(ball), 1) * 2 - 1) * (1.02f - level * level * 0.3f - level * 0.6f);
        const float radius = random.Range(0.11f, 0.2f) * (1 - 0.4f * across * across);
        const Vec2 centre(aspect * (0.5f + 0.39f * across + 0.3f * summit * level),
                          0.17f + tall * level * level * 0.9f + radius * 0.2f);
        const Int2 low = glm::max(Int2((centre - radius) * float(size.y)), 0);
        const Int2 high = glm::min(Int2((centre + radius) * float(size.y)), size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 at = Vec2(x, y) / float(size.y), offset = (at - centre) / radius;
                const float inside = 0.93f - Length(offset) + 0.05f * Wobble(at, 0.06f, 1);
                const float light = Clamp01(0.25f + at.y * 1.25f + 0.3f * offset.y - 0.1f * offset.x);
                const float cover = SmoothStep(0, 0.12f, inside) * SmoothStep(0.07f, 0.2f, at.y);
                Vec2& texel = lightAndCover[y * size.x + x];
                texel.x =
                    Lerp(texel.x, light,
                         std::max(SmoothStep(0, 0.25f, inside) * SmoothStep(-0.8f, 0.3f, offset.y), cover - texel.y));
                texel.y = std::max(texel.y, cover);
            }
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> SkyMesh::Build() const {
    MeshData sky;
    // Rings crowd towards the horizon, where the colour changes fastest. Below it, cameras clear to the haze.
    Append(sky, Surface(24, 11, [](Vec2 uv) { return Euler(-90 * uv.y * uv.y, 360 * uv.x, 0) * kForward; }));
    sky.EndSubmesh();

    Random random(seed);
    for (int i = 0; i < stars; ++i) {
        const Vec3 way = random.OnUnitSphere();
        AddPanel(sky, LookRotation({way.x, std::abs(way.y), way.z}), Vec2(random.Range(0.009f, 0.02f)), Vec2(-1),
                 Vec2(1), {Light::Star, random.Value(), 0, 0});
    }
    AddPanel(sky, kIdentity, Vec2(0.32f), Vec2(-1), Vec2(1), {Light::Sun, 0, 0, 0});
    AddPanel(sky, kIdentity, Vec2(0.3f), Vec2(-1), Vec2(1), {Light::Moon, 0, 0, 0});
    sky.EndSubmesh();

    for (int i = 0; i < clouds; ++i) {
        // Two in three bank up on the horizon; the others sail higher and look flatter.
        const bool high = i % 3 == 2;
        const float width = high ? random.Range(0.25f, 0.5f) : random.Range(0.35f, 0.75f),
                    height = width * (high ? 0.36f : 0.46f);
        const float elevation = high ? random.Range(14.0f, 40.0f) : Degrees(height * 0.4f) + random.Range(0.0f, 5.0f);
        const float shape = float(i % CloudTexture::kShapes), mirrored = random.Chance(0.5f);
        AddPanel(sky, Euler(-elevation, 137.5f * float(i), 0), {width, height},
                 {mirrored, shape / CloudTexture::kShapes}, {1 - mirrored, (shape + 1) / CloudTexture::kShapes},
                 {float(i) / float(clouds), high ? 1.8f : 1, 0, 0});
    }
    sky.EndSubmesh();

    for (Vec3& position : sky.positions) position *= kRadius;
    return std::make_shared<Mesh>(std::move(sky));
}

std::shared_ptr<Texture> CloudTexture::Build() const {
    return LoadOrPaint("clouds", ToJson(*this), [&] {
        const Int2 size(width, width / 2);
        const auto texture = std::make_shared<Texture>(TextureShape{size.x, size.y * kShapes});
        Random random(seed);
        for (int shape = 0; shape < kShapes; ++shape) {
            std::vector<Vec2> texels(size_t(size.x * size.y), Vec2(1, 0));
            PaintCloud(texels, size, random);
            for (int i = 0; i < size.x * size.y; ++i)
                texture->SetPixel(i % size.x, shape * size.y + i / size.x, {texels[i].x, 0, 0, texels[i].y});
        }
        return texture;
    });
}

}  // namespace vq::art
