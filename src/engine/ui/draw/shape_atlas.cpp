/*
 * Keeps coverage pictures of glyphs and box corners in one texture and hands out where each lies.
 * A Find turns the measures into a key; FindOrAdd looks that up in stamps_, and on a miss draws
 * the picture and has Add pack it onto shelves. When no shelf is left, Clear empties the atlas and
 * raises generation_, so holders of stamps must compare Generation and ask again.
 */
#include "engine/ui/draw/shape_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace vq {
namespace {

constexpr float kLargestGlyph = 512;  ///< Pixels per em; larger ones are stretched.

/// Packs the measures of a shape, each under 4096, into one number.
uint64_t Key(uint64_t first, std::initializer_list<long> measures) {
    // Each measure takes 12 bits, so radius 8, ring 0 and blur 2 give 8 << 24 | 0 << 12 | 2.
    for (const long measure : measures) first = first << 12 | (measure & 0xFFF);
    return first;
}

Coverage DrawCorner(const CornerShape& corner) {
    const int margin = corner.blur + 1;
    const int side = margin + std::max({corner.radius, corner.ring, corner.blur}) + 2;
    Coverage coverage{side, side, Vec2(-margin), {}};
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const Vec2 toCenter = static_cast<float>(corner.radius + margin) - Vec2(column, row) - 0.5f;
            // Signed distance to the edge, positive inside. With radius 8 and no blur, on the
            // straight left side column 1 has depth 0.5 and full ink, column 0 has -0.5 and none,
            // so the edge falls between two pixels.
            const float depth = corner.radius - glm::length(glm::max(toCenter, 0.0f)) -
                                std::min(std::max(toCenter.x, toCenter.y), 0.0f);
            float ink = corner.blur > 0 ? glm::smoothstep<float>(-corner.blur, corner.blur, depth)
                                        : std::clamp(depth + 0.5f, 0.0f, 1.0f);
            // Takes away the same shape moved inwards by the ring's thickness.
            if (corner.ring > 0) ink -= std::clamp(depth - corner.ring + 0.5f, 0.0f, 1.0f);
            coverage.pixels.push_back(static_cast<uint8_t>(std::lround(ink * 255)));
        }
    }
    return coverage;
}

}  // namespace

ShapeAtlas::ShapeAtlas(int side, bool mipmapped) : side_(side), mipmapped_(mipmapped) {
    const TextureFilter filter = mipmapped ? TextureFilter::Trilinear : TextureFilter::Bilinear;
    texture_ = std::make_shared<Texture>(TextureShape{side, side, TextureFormat::R8, filter});
    Clear();
}

ShapeAtlas& ShapeAtlas::ForScreen() {
    static ShapeAtlas atlas(2048, false);
    return atlas;
}

ShapeAtlas& ShapeAtlas::ForWorld() {
    static ShapeAtlas atlas(1024, true);
    return atlas;
}

template <class Draw>
Stamp ShapeAtlas::FindOrAdd(uint64_t key, Draw draw) {
    if (const auto known = stamps_.find(key); known != stamps_.end()) return known->second;
    // Add may empty stamps_, so the entry is made after it. An empty stamp is stored as well,
    // which spares drawing that shape again.
    const Stamp stamp = Add(draw());
    return stamps_[key] = stamp;
}

Stamp ShapeAtlas::Find(Glyph glyph, const GlyphRaster& raster) {
    // A 1024 pixel glyph is drawn at 512 and its area doubled.
    const float stretch = std::max(1.0f, raster.size / kLargestGlyph);
    const GlyphRaster drawn{raster.size / stretch, raster.shift, raster.outline / stretch};
    // The + 1 keeps glyph keys, even those of a face 0, apart from the keys of corners, whose
    // first part is 0.
    const uint64_t key =
        Key((glyph.face + 1) << 16 | glyph.index,
            {std::lround(drawn.size * 4), std::lround(drawn.shift * 8), std::lround(drawn.outline * 4)});
    const Stamp stamp = FindOrAdd(key, [&] { return Rasterise(glyph, drawn); });
    return {{stamp.area.min * stretch, stamp.area.max * stretch}, stamp.uv};
}

Stamp ShapeAtlas::Find(const CornerShape& corner) {
    return FindOrAdd(Key(0, {corner.radius, corner.ring, corner.blur}), [&] { return DrawCorner(corner); });
}

Stamp ShapeAtlas::Add(const Coverage& coverage) {
    const int gap = mipmapped_ ? 6 : 1;
    const Int2 size(coverage.width, coverage.height);
    const Int2 room = size + 2 * gap;
    // Tested before any clearing, so a shape too large even for an empty atlas does not wipe it.
    if (coverage.pixels.empty() || room.x > side_ || room.y > side_) return {};

    if (cursor_.x + room.x > side_) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + room.y > side_) Clear();
    const Int2 origin = cursor_ + gap;
    texture_->Write(origin.x, origin.y, size.x, size.y, std::as_bytes(std::span(coverage.pixels)));
    cursor_.x += room.x;
    shelfHeight_ = std::max(shelfHeight_, room.y);

    // Smaller mip levels smear the shape into its gap, so half of that is drawn too.
    const Vec2 rim(std::floor(gap * 0.5f));
    return {
        {coverage.offset - rim, coverage.offset + Vec2(size) + rim},
        {(Vec2(origin) - rim) / static_cast<float>(side_), (Vec2(origin + size) + rim) / static_cast<float>(side_)}};
}

void ShapeAtlas::Clear() {
    // Add writes a shape's own pixels and not its gap, so the gaps rely on this blanking.
    texture_->Write(0, 0, side_, side_, std::vector<std::byte>(side_ * side_));
    stamps_.clear();
    cursor_ = {0, 0};
    shelfHeight_ = 0;
    ++generation_;
}

}  // namespace vq
