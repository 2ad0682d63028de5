/*
 * Converts boxes and text from canvas units to pixels, asks the atlas for a corner or glyph of
 * that pixel size, and appends quads to the mesh in units again. A box needs one corner stamp,
 * mirrored to all four corners with its inner edge stretched between them. Text goes glyph by
 * glyph through the last Add. An empty stamp appends nothing.
 */
#include "engine/ui/draw/shapes.h"

#include <algorithm>
#include <cmath>

namespace vq {
namespace {

constexpr float kItalicSlant = 0.2f;

/// Small letters are spaced unevenly on whole pixels, so each is kept at a few offsets within a pixel.
constexpr float kPenSteps = 3;
constexpr float kLargestSteppedSize = 36;

}  // namespace

void ShapeWriter::Add(const RoundedBox& box, Color color) {
    const Rect pixels{glm::floor(box.area.min * pixelsPerUnit_ + 0.5f),
                      glm::floor(box.area.max * pixelsPerUnit_ + 0.5f)};
    if (pixels.IsEmpty() || color.a <= 0) return;

    // Rounds up, but forgives a quarter pixel: 1.25 becomes 1 and 1.3 becomes 2.
    const auto whole = [&](float length) { return static_cast<int>(std::ceil(length * pixelsPerUnit_ - 0.25f)); };
    const int largest = static_cast<int>(std::min(pixels.Size().x, pixels.Size().y) / 2);
    const Stamp corner =
        atlas_.Find(CornerShape{std::min(whole(box.radius), largest), whole(box.ring), whole(box.blur)});
    if (corner.area.IsEmpty()) return;

    const Rect outer{pixels.min + corner.area.min, pixels.max - corner.area.min};
    // One pixel short of the stamp's far edge, and at most half the box, so that opposite corners
    // meet without overlapping: a 16 pixel box with radius 8 and no blur has an outer size of 18
    // and a reach of 9.
    const Vec2 reach = glm::min(corner.area.Size() - 1.0f, outer.Size() * 0.5f);
    const Vec2 innerUv = corner.uv.PointAt(reach / corner.area.Size());
    mesh_.AddNineSlice({outer.min / pixelsPerUnit_, (outer.min + reach) / pixelsPerUnit_,
                        (outer.max - reach) / pixelsPerUnit_, outer.max / pixelsPerUnit_},
                       {corner.uv.min, innerUv, innerUv, corner.uv.min}, color, box.withCenter && box.ring <= 0);
}

void ShapeWriter::Add(const Paragraph& text, const Lettering& lettering) {
    // All outlines go in before the first letter, so that none covers a neighbouring letter.
    if (lettering.outline > 0 || lettering.drop > 0) {
        const Vec2 origin = lettering.origin - Vec2(0, lettering.drop);
        const Color color = lettering.outlineColor.WithAlpha(lettering.outlineColor.a * lettering.color.a);
        text.ForEachGlyph(lettering.alignment, [&](const StyledCharacter& styled, Vec2 pen) {
            Add(styled.glyph, origin + pen * lettering.size, lettering.size, color, lettering.outline, styled.italic);
        });
    }
    text.ForEachGlyph(lettering.alignment, [&](const StyledCharacter& styled, Vec2 pen) {
        const Color color =
            styled.color ? styled.color->WithAlpha(styled.color->a * lettering.color.a) : lettering.color;
        Add(styled.glyph, lettering.origin + pen * lettering.size, lettering.size, color, 0, styled.italic);
    });
}

void ShapeWriter::Add(Glyph glyph, Vec2 pen, float size, Color color, float outline, bool italic) {
    const float pixelSize = std::round(size * pixelsPerUnit_ * 4) / 4;
    if (pixelSize < 1) return;

    // A small glyph with its pen at 10.4 pixels goes to 10 and 1/3: the quad is placed from pixel
    // 10 and the glyph is drawn with a shift of 1/3.
    const Vec2 steps(pixelSize <= kLargestSteppedSize ? kPenSteps : 1, 1);
    const Vec2 exact = glm::floor(pen * pixelsPerUnit_ * steps + 0.5f) / steps;
    const Vec2 origin = glm::floor(exact);
    const Stamp stamp = atlas_.Find(glyph, {pixelSize, exact.x - origin.x, outline * pixelsPerUnit_});
    if (stamp.area.IsEmpty()) return;

    mesh_.AddQuad({(origin + stamp.area.min) / pixelsPerUnit_, (origin + stamp.area.max) / pixelsPerUnit_}, stamp.uv,
                  color);
    // Shears the six vertices just added about the baseline, so one 10 units above it moves 2 to
    // the right.
    if (italic)
        for (UiVertex& vertex : std::span(mesh_.vertices).last(6))
            vertex.position.x += (vertex.position.y - pen.y) * kItalicSlant;
}

}  // namespace vq
