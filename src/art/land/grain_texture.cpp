#include "art/land/grain_texture.h"

#include "art/cache/cached_texture.h"
#include "engine/math/random.h"

namespace vq::art {
namespace {

/// Oval dabs of paint, as a brush leaves them. Lengths are shares of the texture's width.
struct Dabs {
    int channel;
    int count;
    Vec2 radii;
    float spread;    ///< Radians by which they may be turned either way.
    float contrast;  ///< The most that one departs from the middle grey.
    float relief;    ///< How much lighter its upper edge is than its lower one.
    float hardness;  ///< 1 fades all the way from the centre; more gives a crisper edge.
};

constexpr Dabs kDabs[] = {
    {0, 420, {0.08f, 0.06f}, 0.15f, 0.06f, 0.075f, 14},  {0, 300, {0.04f, 0.012f}, 0.2f, 0.06f, 0.05f, 6},
    {1, 300, {0.09f, 0.03f}, 0.4f, 0.03f, 0.02f, 1.5f},  {1, 5000, {0.003f, 0.003f}, 0, 0.07f, 0, 2},
    {1, 110, {0.008f, 0.006f}, 2, 0.13f, 0.06f, 5},      {2, 300, {0.08f, 0.06f}, 2, 0.07f, 0, 1.5f},
    {2, 7000, {0.004f, 0.015f}, 1.6f, 0.085f, 0.05f, 2},
};

}  // namespace

std::shared_ptr<Texture> GrainTexture::Build() const {
    return LoadOrPaint("grain", ToJson(*this), [&] {
        std::vector<Vec3> texels(size_t(size * size), Vec3(0.5f));
        Random random(1);
        for (const Dabs& dabs : kDabs) {
            for (int dab = 0; dab < dabs.count; ++dab) {
                const Int2 centre{random.Range(0, size), random.Range(0, size)};
                const Vec2 radii = dabs.radii * float(size) * random.Range(0.5f, 1.0f);
                const float angle = random.Range(-dabs.spread, dabs.spread),
                            grey = 0.5f + random.Range(-dabs.contrast, dabs.contrast);
                const Vec2 along(std::cos(angle), std::sin(angle)), across(-along.y, along.x);
                const int reach = CeilToInt(std::max(radii.x, radii.y));
                for (int y = -reach; y <= reach; ++y) {
                    for (int x = -reach; x <= reach; ++x) {
                        const Vec2 offset = Vec2(Dot(Vec2(x, y), along), Dot(Vec2(x, y), across)) / radii;
                        if (LengthSquared(offset) >= 1) continue;
                        float& value =
                            texels[(centre.y + y + size) % size * size + (centre.x + x + size) % size][dabs.channel];
                        value = Lerp(value, grey + dabs.relief * offset.y, (1 - Length(offset)) * dabs.hardness);
                    }
                }
            }
        }
        return Texture::Paint({size, size, TextureFormat::Rgba8, TextureFilter::Mipmapped, TextureWrap::Repeat},
                              [&](int x, int y) { return Color::From(Vec4(texels[y * size + x], 1)); });
    });
}

}  // namespace vq::art
