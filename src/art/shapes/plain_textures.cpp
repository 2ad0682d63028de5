/*
 * Paints small pictures texel by texel from formulas. The star and heart give only a signed
 * distance, negative inside, which Cutout turns into alpha; the dot, noise and gradient work out
 * colours directly. The noise alone goes through LoadOrPaint, with its settings as JSON.
 */
#include "art/shapes/plain_textures.h"

#include "art/cache/cached_texture.h"
#include "base/error.h"
#include "engine/math/noise.h"

namespace vq::art {
namespace {

constexpr int kGradientLength = 128;

/// Noise from -0.5 to 0.5 that repeats over the unit square: four shifted copies, blended so as to keep the contrast.
float TilingNoise(Vec2 uv, float cells, Vec2 offset) {
    float sum = 0, squaredWeights = 0;
    for (const Vec2 shift : {Vec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        // At u = 0 only the unshifted copies count and at u = 1 only those shifted by 1, which
        // then read the same noise point, so opposite edges match.
        const Vec2 nearness = 1.0f - glm::abs(uv - shift);
        const Vec2 point = (uv - shift) * cells + offset;
        const float weight = nearness.x * nearness.y;
        sum += weight * (PerlinNoise(point.x, point.y) - 0.5f);
        squaredWeights += weight * weight;
    }
    // In the middle four weights of 0.25 give a root of 0.5, which doubles the flattened average.
    // Inside the unit square the root is never zero.
    return sum / std::sqrt(squaredWeights);
}

/// A white shape, from the signed distance to its outline over the square from -1 to 1.
template <class Outline>
std::shared_ptr<Texture> Cutout(int size, Outline distanceAt) {
    return Texture::Paint({size, size, TextureFormat::Rgba8, TextureFilter::Mipmapped}, [&](int x, int y) {
        const float distance = distanceAt((Vec2(x, y) + 0.5f) / (size / 2.0f) - 1.0f);
        // Distance becomes texels here, so alpha is a half on the outline and the edge fades over
        // one texel. Clear texels stay white, which keeps dark fringes out of filtered edges.
        return kWhite.WithAlpha(Clamp01(0.5f - distance * size / 2));
    });
}

}  // namespace

std::shared_ptr<Texture> SoftDotTexture::Build() const {
    return Texture::Paint({size, size}, [&](int x, int y) {
        const float radius = Length((Vec2(x, y) + 0.5f) / (size / 2.0f) - 1.0f);
        // The fade runs inward from radius 1 and is at least one texel wide: at size 64 it starts
        // no later than 0.96875, even with a hardness of 1.
        return color.WithAlpha(color.a * SmoothStep(1, std::min(hardness, 1 - 2.0f / size), radius));
    });
}

std::shared_ptr<Texture> StarTexture::Build() const {
    // Every point of the square folds into the wedge between one tip and the notch beside it.
    const float wedge = kPi / points;
    const Vec2 tip(0, 0.95f), notch = Vec2(std::sin(wedge), std::cos(wedge)) * waist * tip.y;
    const Vec2 outward = Normalize(Vec2(tip.y - notch.y, notch.x));
    return Cutout(size, [&](Vec2 p) {
        // Angles count from straight up. With five points the wedge is 36 degrees, so 50 folds
        // back to 22.
        const float angle = PingPong(std::atan2(p.x, p.y), wedge);
        return Dot(Vec2(std::sin(angle), std::cos(angle)) * Length(p) - tip, outward);
    });
}

std::shared_ptr<Texture> HeartTexture::Build() const {
    // A square on its corner, with a half circle on each upper side.
    return Cutout(size, [](Vec2 p) {
        const Vec2 half(std::abs(p.x), p.y + 0.1f);
        // The circle's centre is the middle of the square's upper side and its radius half that
        // side; the smaller distance joins both shapes.
        const float square = (half.x + std::abs(half.y) - 0.74f) / std::numbers::sqrt2_v<float>;
        return std::min(square, Distance(half, Vec2(0.37f)) - 0.523f);
    });
}

std::shared_ptr<Texture> NoiseTexture::Build() const {
    return LoadOrPaint("noise", ToJson(*this), [&] {
        return Texture::Paint({size, size, TextureFormat::Rgba8, TextureFilter::Mipmapped, TextureWrap::Repeat},
                              [&](int x, int y) {
                                  float value = 0.5f;
                                  for (int octave = 0; octave < octaves; ++octave) {
                                      const float detail = std::exp2(octave);
                                      const Vec2 offset(100.3f + 17.7f * seed, 100.6f + 31.3f * octave);
                                      value += TilingNoise(Vec2(x, y) / float(size), cells * detail, offset) / detail;
                                  }
                                  return Lerp(low, high, value);
                              });
    });
}

std::shared_ptr<Texture> GradientTexture::Build() const {
    if (colors.size() < 2) throw InputError("a gradient needs two colours or more");
    return Texture::Paint({horizontal ? kGradientLength : 1, horizontal ? 1 : kGradientLength}, [&](int x, int y) {
        const float place = float(x + y) / (kGradientLength - 1) * (colors.size() - 1);
        // Stops one short of the last colour, so that the next one exists: with three colours the
        // final texel has place 2, and blends wholly from colour 1 to colour 2.
        const size_t before = std::min<size_t>(place, colors.size() - 2);
        return Lerp(colors[before], colors[before + 1], place - before);
    });
}

}  // namespace vq::art
