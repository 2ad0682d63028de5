/*
 * Paints a sticker in layers from the back: an optional tile with its edge, the glyph's dark rim,
 * and the glyph itself, each laid on by Over. The rim and the face are two rasters of one glyph
 * that share a pen position. Build describes the picture by what Paint reads and leaves it to
 * LoadOrPaint to get the texture.
 */
#include "art/icons/icon_sprite.h"

#include "art/cache/cached_texture.h"
#include "base/error.h"

namespace vq::art {
namespace {

constexpr Color kRimTint = Color::Hex(0x3a285c);

// As shares of the picture's side.
constexpr float kRim = 0.04f;
constexpr float kDrop = 0.02f;
constexpr float kGlyphAlone = 0.92f;
constexpr float kGlyphOnTile = 0.62f;

float InkAt(const Coverage& coverage, Vec2 fromPen) {
    const Int2 at = glm::floor(fromPen - coverage.offset);
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < coverage.width && at.y < coverage.height;
    return inside ? coverage.pixels[at.y * coverage.width + at.x] / 255.0f : 0;
}

/// Clear pixels keep a colour too, so that filtering draws no dark fringe.
Color Over(Color below, Color paint, float ink) {
    // Colours are not premultiplied, so the paint's share is its part of the new alpha. Ink 0.5
    // over alpha 0.5 gives alpha 0.75 and two thirds of the paint's colour; over a clear pixel it
    // gives the paint's colour alone.
    const float alpha = ink + below.a * (1 - ink);
    return alpha > 0 ? Lerp(below, paint, ink / alpha).WithAlpha(alpha) : below;
}

}  // namespace

std::shared_ptr<Sprite> IconSprite::Build() const {
    if (!icon.glyph) throw InputError("an IconSprite needs an icon");
    // The icon is known to content by its name only, so the cache knows it by its glyph.
    Json parameters;
    parameters["face"] = icon.glyph->face;
    parameters["index"] = icon.glyph->index;
    parameters["color"] = ToJson(color);
    if (back) parameters["back"] = ToJson(*back);
    parameters["roundness"] = roundness;
    parameters["size"] = size;
    return std::make_shared<Sprite>(LoadOrPaint("icons", parameters, [this] { return Paint(); }));
}

std::shared_ptr<Texture> IconSprite::Paint() const {
    const float em = size * (back ? kGlyphOnTile : kGlyphAlone);
    const Coverage face = Rasterise(*icon.glyph, {.size = em});
    const Coverage rim = Rasterise(*icon.glyph, {.size = em, .outline = size * kRim * (back ? 0.7f : 1)});
    // Whole pixels keep the raster's own soft edges in step with the picture's. The rim's second
    // copy sticks out on one side, so half of that shift is given back here to centre the two
    // together. At size 128 without a tile, the pen is at (5, 6).
    const Vec2 pen = glm::round(Vec2(size - em) * 0.5f + Vec2(0, size * kDrop * 0.5f));
    const Color rimColor = Lerp(back.value_or(color), kRimTint, 0.5f);

    const auto paint = [&](int x, int y) {
        const Vec2 point = Vec2(x, y) + 0.5f;
        const float gloss = SmoothStep(0.25f, 1, point.y / size) * 0.45f;
        Color pixel = rimColor.WithAlpha(0);
        if (back) {
            // The radius stays wider than the rim even at roundness 0, so that the inner edge has
            // round corners too. At roundness 1 it equals half, which leaves a disc.
            const float half = size * 0.5f - 1, radius = std::max(half * roundness, size * kRim + 1);
            // Depth is 0 on the tile's edge and grows inwards. Adding 0.5 and clamping below makes
            // the edge fade over one pixel.
            const float depth = radius - Length(glm::max(glm::abs(point - size * 0.5f) - (half - radius), 0.0f));
            pixel = Over(pixel, Lerp(*back, kRimTint, 0.25f), Clamp01(depth + 0.5f));
            pixel = Over(pixel, Lerp(*back, kWhite, gloss), Clamp01(depth - size * kRim + 0.5f));
        }
        // A second copy of the rim, moved by kDrop, thickens it on one side. Taking the larger ink
        // joins them without a seam.
        pixel =
            Over(pixel, rimColor, std::max(InkAt(rim, point - pen), InkAt(rim, point - pen + Vec2(0, size * kDrop))));
        return Over(pixel, Lerp(color, kWhite, gloss), InkAt(face, point - pen));
    };
    return Texture::Paint({size, size, TextureFormat::Rgba8, TextureFilter::Mipmapped}, paint);
}

}  // namespace vq::art
