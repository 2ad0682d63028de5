/*
 * Turns a graphic into screen triangles in two stages, each kept until its inputs change. Rebuild
 * fills mesh_ around the pivot and applies the effects; Project moves, fades and clips a copy of
 * it into placed_. Place runs both, Project alone, or neither, and in the last case the unchanged
 * version lets BatchList keep its batch.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/ui/draw/shape_atlas.h"
#include "engine/ui/theme.h"

namespace vq {
namespace {

/// Enlarged widgets are drawn from larger shapes. The steps keep a scaling tween from filling the atlas.
float PixelsPerUnit(const glm::mat3x2& toScreen, float canvasScale) {
    const float squaredZoom =
        std::max(LengthSquared(toScreen[0]), LengthSquared(toScreen[1])) / (canvasScale * canvasScale);
    if (squaredZoom < 1.5f) return canvasScale;
    // Steps are factors of the square root of 2, up to 8 times. A zoom of 1.3 squares to 1.69, its
    // logarithm 0.76 rounds to 1, and the shapes are drawn 1.41 times as large.
    return canvasScale * std::exp2(std::min(std::round(std::log2(squaredZoom)), 6.0f) / 2);
}

/// Light colours stay light, so that a disabled button's label can still be read.
Color WashOut(Color color) {
    const ControlLook& look = Theme::Current().controls;
    const float brightness = std::min({color.r, color.g, color.b});
    const Color target =
        Lerp(look.disabledColor * Lerp(0.7f, 1, color.g + color.r), kWhite, SmoothStep(0.7f, 1, brightness));
    return Lerp(color, target.WithAlpha(color.a), look.disabledWash);
}

}  // namespace

const PlacedMesh& Graphic::Place(const Rect& area, float scale, const CanvasState& state) {
    const Mat4& pose = Object().LocalToWorld();
    const glm::mat3x2 toScreen{Vec2(pose[0]), Vec2(pose[1]), Vec2(pose[3]) + state.offset};
    const float pixelsPerUnit = PixelsPerUnit(toScreen, scale);
    // Read before Rebuild: if the atlas starts over while this graphic is being filled, the stored
    // number is already behind and the next Place rebuilds it.
    const int atlasGeneration = ShapeAtlas::ForScreen().Generation();

    if (dirty_ || area != area_ || pixelsPerUnit != pixelsPerUnit_ || atlasGeneration != atlasGeneration_) {
        area_ = area;
        pixelsPerUnit_ = pixelsPerUnit;
        atlasGeneration_ = atlasGeneration;
        Rebuild();
    } else if (toScreen == toScreen_ && state == state_) {
        return placed_;
    }
    toScreen_ = toScreen;
    state_ = state;
    Project();
    return placed_;
}

void Graphic::Rebuild() {
    static const auto plainMaterial = std::make_shared<Material>("ui");
    mesh_.vertices.clear();
    FillMesh(mesh_, area_, pixelsPerUnit_);
    placed_.texture = MainTexture();
    placed_.material = plainMaterial;
    for (Component* component : Object().Components()) {
        auto* effect = dynamic_cast<GraphicEffect*>(component);
        if (!effect || !effect->IsRunning()) continue;
        effect->ModifyMesh(mesh_);
        placed_.material = effect->ModifyMaterial(placed_.material);
    }
    // Measured after the effects, since they may reach beyond the rectangle.
    bounds_ = mesh_.Bounds();
    dirty_ = false;
}

void Graphic::Project() {
    static uint64_t lastVersion = 0;
    // One counter serves all graphics, which makes each version unique. It moves on even if the
    // mesh ends up empty, and BatchList skips that one.
    placed_.version = ++lastVersion;
    placed_.mesh.vertices.clear();
    const Rect box = BoxAround(bounds_, Object().LocalToWorld()).Moved(state_.offset);
    if (box.Intersection(state_.clip).IsEmpty()) return;

    // Shapes are drawn for the pixel grid, so the pivot has to stand on it.
    const Vec2 origin = glm::floor(toScreen_[2] + 0.501f);
    placed_.mesh.vertices = mesh_.vertices;
    for (UiVertex& vertex : placed_.mesh.vertices) {
        vertex.position = origin + toScreen_[0] * vertex.position.x + toScreen_[1] * vertex.position.y;
        if (state_.washedOut) vertex.color = WashOut(vertex.color);
        vertex.color.a *= state_.alpha;
    }
    // The margin of 1 covers the shift from rounding the origin to whole pixels.
    if (box.Grown(1).Intersection(state_.clip) != box.Grown(1)) placed_.mesh.Clip(state_.clip);
}

void GraphicEffect::SetDirty() {
    if (Graphic* graphic = GetComponent<Graphic>()) graphic->MarkDirty();
}

}  // namespace vq
