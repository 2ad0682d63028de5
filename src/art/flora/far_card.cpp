#include "art/flora/far_card.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "art/cache/cache.h"
#include "art/flora/foliage_atlas.h"
#include "base/crypto.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_target.h"

namespace vq::art::far_card {
namespace {

/// Each view is drawn at this many times the size and then averaged, so that the leaves' edges come out soft.
constexpr int kSupersample = 2;
/// Rings of empty texels round the cover that take the colour of their neighbours, so that filtering and the coarser
/// mipmaps mix no black into the edge. The rest take the picture's mean.
constexpr int kBleed = 4;

constexpr TextureShape kShape{kViews * kSize, kSize, TextureFormat::Rgba8, TextureFilter::Mipmapped};

/// Where the card stands and how far its sides lie from its centre, in the mesh's space: the sphere round the mesh's
/// bounds, so that every view fits whatever its height.
struct Frame {
    Vec3 centre;
    float radius;
};

Frame FrameOf(const Mesh& mesh) {
    return {mesh.LocalBounds().Center(), std::max(Length(mesh.LocalBounds().Extents()), 1e-3f)};
}

template <class T>
void AppendBytes(std::string& bytes, const std::vector<T>& values) {
    const auto span = std::as_bytes(std::span(values));
    bytes.append(reinterpret_cast<const char*>(span.data()), span.size());
}

std::string DigestOf(const Mesh& mesh, const Shader& shader) {
    const MeshData& data = mesh.Data();
    std::string bytes = shader.Source().Text();
    AppendBytes(bytes, data.positions);
    AppendBytes(bytes, data.normals);
    AppendBytes(bytes, data.colors);
    AppendBytes(bytes, data.uvs);
    AppendBytes(bytes, data.extras);
    AppendBytes(bytes, data.indices);
    return ToHex(Digest(bytes));
}

/// The camera's turn for the view at `index`, looking along +z and down.
Quat ViewRotation(int index) {
    const float height = Radians(90.0f * float(index) / float(kViews - 1));
    const Vec3 forward(0, -std::sin(height), std::cos(height));
    return LookRotation(forward, index == kViews - 1 ? kForward : kUp);
}

/// Averages each block of samples into the view at `index` of both pictures: colour and normals over the samples that
/// the mesh covers, and coverage over all of them.
void Shrink(const Texture& color, const Texture& normals, int index, Texture& colorInto, Texture& normalsInto) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Vec4 colorSum(0), normalSum(0);
            int covered = 0;
            for (int dy = 0; dy < kSupersample; ++dy) {
                for (int dx = 0; dx < kSupersample; ++dx) {
                    const int sx = x * kSupersample + dx, sy = y * kSupersample + dy;
                    const Color sample = color.GetPixel(sx, sy);
                    if (sample.a < 0.5f) continue;
                    colorSum += sample.Rgba();
                    normalSum += normals.GetPixel(sx, sy).Rgba();
                    ++covered;
                }
            }
            const float each = covered ? 1 / float(covered) : 0;
            const float share = float(covered) / float(kSupersample * kSupersample);
            colorInto.SetPixel(index * kSize + x, y, Color::From(colorSum * each).WithAlpha(share));
            normalsInto.SetPixel(index * kSize + x, y, Color::From(normalSum * each));
        }
    }
}

/// Gives the empty texels of both pictures the colours of the covered ones near them, with no coverage.
void Bleed(Texture& color, Texture& normals) {
    const int width = color.Width(), height = color.Height();
    const auto at = [width](int x, int y) { return size_t(y) * width + x; };
    std::vector<char> filled(size_t(width) * height);
    Vec4 colorMean(0), normalMean(0);
    int covered = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (color.GetPixel(x, y).a <= 0) continue;
            filled[at(x, y)] = 1;
            colorMean += color.GetPixel(x, y).Rgba();
            normalMean += normals.GetPixel(x, y).Rgba();
            ++covered;
        }
    }
    const auto fill = [&](int x, int y, Vec4 colorValue, Vec4 normalValue) {
        color.SetPixel(x, y, Color::From(colorValue).WithAlpha(0));
        normals.SetPixel(x, y, Color::From(normalValue));
    };
    for (int ring = 0; ring < kBleed; ++ring) {
        std::vector<char> next = filled;
        for (int y = 0; y < height; ++y) {
            // Views side by side do not bleed into each other.
            for (int x = 0; x < width; ++x) {
                if (filled[at(x, y)]) continue;
                const int left = std::max(x - 1, x / kSize * kSize),
                          right = std::min(x + 1, x / kSize * kSize + kSize - 1);
                Vec4 colorSum(0), normalSum(0);
                int count = 0;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
                    for (int nx = left; nx <= right; ++nx) {
                        if (!filled[at(nx, ny)]) continue;
                        colorSum += color.GetPixel(nx, ny).Rgba();
                        normalSum += normals.GetPixel(nx, ny).Rgba();
                        ++count;
                    }
                }
                if (count == 0) continue;
                fill(x, y, colorSum / float(count), normalSum / float(count));
                next[at(x, y)] = 1;
            }
        }
        filled = std::move(next);
    }
    for (int y = 0; covered > 0 && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!filled[at(x, y)]) fill(x, y, colorMean / float(covered), normalMean / float(covered));
        }
    }
}

Pictures Draw(const Mesh& mesh, const std::shared_ptr<Shader>& shader) {
    Material material(shader);
    // Made once for all the props that are drawn in a run; most runs read every card from the cache instead.
    static const std::shared_ptr<Texture> atlas = FoliageAtlas{}.Build();
    material.Set("_MainTex", atlas);
    material.Set("_Cutoff", 0.5f);
    material.Set("_Wind", 0.0f);
    const DrawCall call{.mesh = &mesh, .material = &material};
    const int colorPass = shader->FindPass("CardColor"), normalPass = shader->FindPass("CardNormal");

    const Frame frame = FrameOf(mesh);
    const int size = kSize * kSupersample;
    const RenderTarget target({size, size, TextureFormat::Rgba8, TextureFormat::Depth24});
    Pictures pictures{std::make_shared<Texture>(kShape), std::make_shared<Texture>(kShape)};
    for (int index = 0; index < kViews; ++index) {
        const Quat rotation = ViewRotation(index);
        const Vec3 eye = frame.centre - rotation * kForward * (2 * frame.radius + 1);
        Graphics::SetTarget(&target);
        Graphics::SetView(ViewMatrixAt(eye, rotation), glm::ortho(-frame.radius, frame.radius, -frame.radius,
                                                                  frame.radius, 0.0f, 4 * frame.radius + 2));
        ShaderGlobals().Set("_CameraPosition", eye);
        Graphics::Clear(Color{0, 0, 0, 0}, true);
        Graphics::Draw(call, colorPass);
        const std::shared_ptr<Texture> color = target.ReadBack();
        Graphics::Clear(Color{0.5f, 0.5f, 1, 0}, true);
        Graphics::Draw(call, normalPass);
        const std::shared_ptr<Texture> normals = target.ReadBack();
        Shrink(*color, *normals, index, *pictures.color, *pictures.normals);
    }
    Graphics::SetTarget(nullptr);
    Bleed(*pictures.color, *pictures.normals);
    return pictures;
}

}  // namespace

Pictures Take(const Mesh& mesh, const Path& folder) {
    const std::shared_ptr<Shader> shader = LoadAsset<Shader>("foliage");
    std::vector<std::byte> color, normals;
    Pictures drawn;
    LoadOrMake(
        "far cards", Json(DigestOf(mesh, *shader)), {color, normals},
        [&] {
            drawn = Draw(mesh, shader);
            color.assign(drawn.color->Pixels().begin(), drawn.color->Pixels().end());
            normals.assign(drawn.normals->Pixels().begin(), drawn.normals->Pixels().end());
        },
        folder);
    if (drawn.color) return drawn;
    const size_t bytes = size_t(kShape.width) * kShape.height * 4;
    if (color.size() != bytes || normals.size() != bytes) return Draw(mesh, shader);
    return {std::make_shared<Texture>(kShape, color), std::make_shared<Texture>(kShape, normals)};
}

InstancedRenderer::Level Level(const Mesh& mesh, float distance, const Path& folder) {
    const Pictures pictures = Take(mesh, folder);
    auto material = std::make_shared<Material>("far_card");
    material->Set("_MainTex", pictures.color);
    material->Set("_CardNormals", pictures.normals);
    material->Set("_CardViews", float(kViews));

    // The corners all lie at the centre, and the shader spreads them.
    const Frame frame = FrameOf(mesh);
    MeshData card;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        card.positions.push_back(frame.centre);
        card.uvs.push_back(corner * 0.5f + 0.5f);
        card.extras.emplace_back(0, 0, corner * frame.radius);
    }
    card.AddQuad(0, 1, 2, 3);
    // The mesh's own bounds, whose sphere the renderer culls by: the card's corners beyond it show nothing.
    card.positions.insert(card.positions.end(), {mesh.LocalBounds().min, mesh.LocalBounds().max});
    card.uvs.resize(card.positions.size());
    card.extras.resize(card.positions.size());
    return {.mesh = std::make_shared<Mesh>(std::move(card)), .distance = distance, .material = std::move(material)};
}

}  // namespace vq::art::far_card
