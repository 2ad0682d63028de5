/*
 * Fills an image's mesh with its sprite, else its icon, else a box, and then cuts it to the fill
 * amount. A box is layered from back to front as shadow, lip, face and border, all from the shape
 * atlas, whereas a sprite brings its own texture through MainTexture. Of the feedback, light tints
 * the colour and depth sinks the box's face.
 */
#include "engine/ui/image.h"

#include "engine/ui/draw/shapes.h"
#include "engine/ui/theme.h"

namespace vq {
namespace {

Color Lit(Color color, float light) {
    return Lerp(color, (light > 0 ? kWhite : kBlack).WithAlpha(color.a), std::abs(light));
}

}  // namespace

void Image::SetIcon(Icon icon) {
    icon_ = icon;
    MarkDirty();
}

void Image::FillMesh(UiMesh& mesh, const Rect& area, float pixelsPerUnit) {
    if (area.IsEmpty() || GetColor().a <= 0 || fillAmount_ <= 0) return;
    const Color color = Lit(GetColor(), feedback_.x);
    ShapeWriter shapes(mesh, ShapeAtlas::ForScreen(), pixelsPerUnit);
    if (sprite_ && sprite_->texture) {
        AddSprite(mesh, area, color);
    } else if (icon_.glyph) {
        const float size = std::min(area.Size().x, area.Size().y);
        shapes.Add(*icon_.glyph, area.Center() - size * 0.5f, size, color);
    } else if (!keepAspect_) {
        AddBox(mesh, shapes, area, color);
    }

    if (fillAmount_ >= 1) return;
    if (fill_ == Fill::Radial) return mesh.ClipToSector(area.Center(), fillAmount_);
    // The cut keeps the side that the second vector points to: for 0.25 of a width of 200, what
    // lies left of 50.
    mesh.Clip(area.PointAt(Vec2(fillAmount_)), fill_ == Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
}

void Image::AddSprite(UiMesh& mesh, const Rect& area, Color color) const {
    const Vec2 pixels = glm::max(sprite_->SizeInPixels(), 1.0f);
    const Rect uv = sprite_->Region();
    if (keepAspect_) {
        const Vec2 ratio = area.Size() / pixels;
        const Vec2 half = pixels * std::min(ratio.x, ratio.y) * 0.5f;
        return mesh.AddQuad({area.Center() - half, area.Center() + half}, uv, color);
    }
    const Vec2 before(sprite_->border.x, sprite_->border.y), after(sprite_->border.z, sprite_->border.w);
    // Borders that together exceed the area shrink to fit: 40 units in a width of 20 are halved.
    const Vec2 squeeze = glm::min(area.Size() / glm::max(before + after, 1.0f), 1.0f);
    mesh.AddNineSlice({area.min, area.min + before * squeeze, area.max - after * squeeze, area.max},
                      {uv.min, uv.PointAt(before / pixels), uv.PointAt(1.0f - after / pixels), uv.max}, color);
}

void Image::AddBox(UiMesh& mesh, ShapeWriter& shapes, const Rect& area, Color color) const {
    const Color shade = ThemeColor("shade");
    // The top sinks and the lip shortens by the same depth, so the face keeps its height: with a
    // height of 50 and a lip of 6 it spans 6 to 50 at depth 0 and 4 to 48 at depth 2.
    const Rect body{area.min, area.max - Vec2(0, Depth())};
    const Rect face{body.min + Vec2(0, lip_ - Depth()), body.max};
    if (shadow_ > 0) {
        shapes.Add({.area = body.Moved({0, shadow_ * -0.4f}), .radius = radius_, .blur = shadow_, .withCenter = false},
                   shade.WithAlpha(shade.a * color.a));
    }
    if (lip_ > 0) {
        // Only the strip that the face leaves bare, to spare the rasteriser a second layer.
        const Rect strip{body.min, {body.max.x, std::min(body.max.y, face.min.y + 2 * radius_)}};
        shapes.Add({.area = strip, .radius = radius_},
                   Lerp(color, shade.WithAlpha(color.a), 0.12f + 0.3f * (1 - std::min({color.r, color.g, color.b}))));
    }
    // Marks where the face begins, so that the sheen leaves shadow and lip alone.
    const size_t first = mesh.vertices.size();
    shapes.Add({.area = face, .radius = radius_}, color);
    for (UiVertex& vertex : std::span(mesh.vertices).subspan(first)) {
        vertex.color = Lit(color, sheen_ * InverseLerp(face.min.y, face.max.y, vertex.position.y));
    }
    if (border_ > 0) {
        shapes.Add({.area = face, .radius = radius_, .ring = border_},
                   borderColor_.WithAlpha(borderColor_.a * color.a));
    }
}

void RawImage::FillMesh(UiMesh& mesh, const Rect& area, float) {
    // A quad without a texture would sample the shape atlas, for which a null MainTexture stands.
    if (texture_) mesh.AddQuad(area, {{0, 0}, {1, 1}}, GetColor());
}

}  // namespace vq
