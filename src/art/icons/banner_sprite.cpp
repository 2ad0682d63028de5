/*
 * Paints a banner pixel by pixel: a gradient, a glow, then one ink strength taken from several
 * sizes of the same icon. Build checks the fields and describes the picture as JSON, which goes to
 * LoadOrPaint along with Paint as the way to make it.
 */
#include "art/icons/banner_sprite.h"

#include "art/cache/cached_texture.h"
#include "base/error.h"

namespace vq::art {
namespace {

/// The small icons' places and sizes, as shares of the height, from the left.
struct Scatter {
    float x, y, size, alpha;
};
constexpr Scatter kScattered[] = {{0.46f, 0.72f, 0.22f, 0.22f},
                                  {0.56f, 0.22f, 0.16f, 0.18f},
                                  {0.64f, 0.62f, 0.26f, 0.26f},
                                  {0.93f, 0.18f, 0.2f, 0.3f}};

float InkAt(const Coverage& coverage, Vec2 point) {
    // Rounding down matters left of and above the glyph: cutting -0.5 off to 0 would repeat its
    // first column or row outside it.
    const Int2 at = glm::floor(point - coverage.offset);
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < coverage.width && at.y < coverage.height;
    return inside ? coverage.pixels[at.y * coverage.width + at.x] / 255.0f : 0;
}

}  // namespace

std::shared_ptr<Sprite> BannerSprite::Build() const {
    if (!icon.glyph) throw InputError("a BannerSprite needs an icon");
    if (width < 16 || height < 16 || width > 2048 || height > 2048)
        throw InputError("a BannerSprite is 16 to 2048 pixels a side, not {}×{}", width, height);
    // Every field that Paint reads has to be in here. Two banners that differ only in one left out
    // would look the same to the cache.
    Json parameters;
    parameters["face"] = icon.glyph->face;
    parameters["index"] = icon.glyph->index;
    parameters["top"] = ToJson(top);
    parameters["bottom"] = ToJson(bottom);
    parameters["ink"] = ToJson(ink);
    parameters["width"] = width;
    parameters["height"] = height;
    return std::make_shared<Sprite>(LoadOrPaint("banners", parameters, [this] { return Paint(); }));
}

std::shared_ptr<Texture> BannerSprite::Paint() const {
    const float side = float(height);
    const float bigSize = side * 1.1f;
    const Coverage big = Rasterise(*icon.glyph, {.size = bigSize});
    // The icon is taller than the banner and runs over both edges. At 512×128 it is 140.8 pixels
    // in size and its pen is at about (364, -6.4).
    const Vec2 bigPen(width - bigSize * 1.05f, (side - bigSize) * 0.5f);
    std::vector<std::pair<Coverage, Vec2>> small;
    for (const Scatter& spot : kScattered) {
        const float size = side * spot.size;
        // Here x counts in widths, but y and size in heights, and the spot marks the icon's
        // middle. At 512×128 the first is 28 pixels in size, round (235.5, 92).
        small.emplace_back(Rasterise(*icon.glyph, {.size = size}), Vec2(width * spot.x, side * spot.y) - size * 0.5f);
    }
    const Vec2 glow(width * 0.82f, side * 0.35f);

    const auto paint = [&](int x, int y) {
        const Vec2 point = Vec2(x, y) + 0.5f;
        Color pixel = Lerp(top, bottom, point.y / side);
        const float warmth = std::exp(-Length((point - glow) / Vec2(side * 1.4f, side * 0.9f)) * 2.2f);
        pixel = Lerp(pixel, kWhite, warmth * 0.45f);
        float ink = InkAt(big, point - bigPen) * 0.32f;
        // The strongest ink wins instead of adding up, so icons that overlap don't show a brighter
        // patch. The small ones are in the order of kScattered, which is how each finds its alpha.
        for (size_t i = 0; i < small.size(); ++i)
            ink = std::max(ink, InkAt(small[i].first, point - small[i].second) * kScattered[i].alpha);
        return Lerp(pixel, this->ink, ink).WithAlpha(1);
    };
    return Texture::Paint({width, height, TextureFormat::Rgba8, TextureFilter::Mipmapped}, paint);
}

}  // namespace vq::art
