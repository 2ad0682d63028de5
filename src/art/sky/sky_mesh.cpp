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

/// Columns of a cloud's outline.
constexpr int kOutlineColumns = 16;

/// Where a cloud's picture has any cover, in shares of its height at evenly spaced columns of its width. The picture
/// is wholly clear outside, even to a filtered read, so a panel cut to it blends nothing there for nothing.
struct CloudOutline {
    float bottom = 0;
    std::array<float, kOutlineColumns + 1> tops;
};

std::array<CloudOutline, CloudTexture::kShapes> OutlinesOf(const Texture& picture) {
    std::array<CloudOutline, CloudTexture::kShapes> outlines;
    const int width = picture.Width(), height = picture.Height() / CloudTexture::kShapes;
    const std::span<const std::byte> texels = picture.Pixels();
    for (int shape = 0; shape < CloudTexture::kShapes; ++shape) {
        CloudOutline& outline = outlines[shape];
        outline.tops.fill(1);
        // A picture whose texels this side does not hold keeps its whole panel.
        if (texels.empty() || picture.Shape().format != TextureFormat::Rgba8) continue;
        // A filtered read reaches one texel further; one more leaves a margin.
        constexpr int kMargin = 2;
        int lowest = height;
        std::array<int, kOutlineColumns> highest;
        for (int column = 0; column < kOutlineColumns; ++column) {
            highest[column] = -1;
            const int first = std::max(column * width / kOutlineColumns - kMargin, 0),
                      last = std::min((column + 1) * width / kOutlineColumns + kMargin, width);
            for (int y = 0; y < height; ++y) {
                for (int x = first; x < last; ++x) {
                    const size_t alpha = (size_t(shape * height + y) * size_t(width) + size_t(x)) * 4 + 3;
                    if (texels[alpha] == std::byte{0}) continue;
                    lowest = std::min(lowest, y);
                    highest[column] = std::max(highest[column], y);
                }
            }
        }
        outline.bottom = Clamp01(float(lowest - kMargin) / float(height));
        // Each edge between two columns stands as high as the higher of them, so that the top between them never dips
        // into either's cover.
        for (int edge = 0; edge <= kOutlineColumns; ++edge) {
            const int left = edge > 0 ? highest[edge - 1] : -1, right = edge < kOutlineColumns ? highest[edge] : -1;
            outline.tops[edge] =
                std::max(Clamp01(float(std::max(left, right) + 1 + kMargin) / float(height)), outline.bottom);
        }
    }
    return outlines;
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

    const auto outlines = OutlinesOf(*picture.Build());
    for (int i = 0; i < clouds; ++i) {
        // Two in three bank up on the horizon; the others sail higher and look flatter.
        const bool high = i % 3 == 2;
        const float width = high ? random.Range(0.25f, 0.5f) : random.Range(0.35f, 0.75f),
                    height = width * (high ? 0.36f : 0.46f);
        const float elevation = high ? random.Range(14.0f, 40.0f) : Degrees(height * 0.4f) + random.Range(0.0f, 5.0f);
        const float shape = float(i % CloudTexture::kShapes), mirrored = random.Chance(0.5f);
        const CloudOutline& outline = outlines[i % CloudTexture::kShapes];
        // From a place on the grid, whose columns run across the picture, to one on the panel.
        const auto onPanel = [&](Vec2 grid) {
            const float top = outline.tops[size_t(std::lround(grid.x * kOutlineColumns))];
            return Vec2(mirrored > 0 ? 1 - grid.x : grid.x, grid.y > 0 ? top : outline.bottom);
        };
        const Quat facing = Euler(-elevation, 137.5f * float(i), 0);
        MeshData panel = Surface(kOutlineColumns, 1, [&](Vec2 grid) {
            return facing * Vec3((onPanel(grid) - 0.5f) * Vec2(width, height), 1);
        });
        for (Vec2& uv : panel.uvs)
            uv = glm::mix(Vec2(mirrored, shape / CloudTexture::kShapes),
                          Vec2(1 - mirrored, (shape + 1) / CloudTexture::kShapes), onPanel(uv));
        panel.extras.assign(panel.positions.size(), {float(i) / float(clouds), high ? 1.8f : 1, 0, 0});
        Append(sky, panel);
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
