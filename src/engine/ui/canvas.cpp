/*
 * Keeps the list of enabled canvases and walks a canvas's tree of widgets for hit tests, visits
 * and batches. All three go through `Walk`, which updates the layout, then passes a `CanvasState`
 * down from parent to child, so they agree on clipping, fading and order.
 */
#include "engine/ui/canvas.h"

#include "engine/device/window.h"
#include "engine/ui/graphic.h"

namespace vq {
namespace {

std::vector<Canvas*> running;

}  // namespace

const std::vector<Canvas*>& Canvas::All() {
    // `sortOrder` can change at any time, so the order is checked on each call. Equal canvases
    // keep the order in which they were enabled.
    if (!std::ranges::is_sorted(running, {}, &Canvas::sortOrder))
        std::ranges::stable_sort(running, {}, &Canvas::sortOrder);
    return running;
}

void Canvas::OnEnable() {
    running.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(running, this);
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Vec2(Window::Size()) / glm::max(referenceResolution, 1.0f);
    // The smaller ratio lets both sides fit: 1920 x 1200 over 1280 x 720 gives 1.5 and 1.67, so
    // 1.5, and `CoverScreen` returns 1280 x 800.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::CoverScreen() {
    const Vec2 screen = Window::Size();
    const float scale = ScaleFactor();
    SceneObject& object = Object();
    // Divides out the parent's scale, so that a unit spans the same pixels under any parent.
    object.SetLocalScale(object.Parent() ? scale / object.Parent()->Scale() : Vec3(scale));
    object.SetPose(Vec3(screen * 0.5f, 0), kIdentity);
    return screen / scale;
}

template <class Visit>
void Canvas::Walk(Visit visit) {
    RectTransform& top = RectTransform::Of(*this);
    top.UpdateLayout();
    Walk(top, {.clip = {{0, 0}, Window::Size()}}, visit);
}

template <class Visit>
void Canvas::Walk(RectTransform& rect, CanvasState state, Visit& visit) {
    // `state` is a copy, so changes reach this widget and those below it but not its siblings.
    // Modifiers run first, so a mask also clips the graphic on its own object.
    const RectTransform::Neighbours& neighbours = rect.GetNeighbours();
    for (const CanvasModifier* modifier : neighbours.modifiers) {
        if (modifier->IsRunning()) modifier->Modify(state, rect.area_);
    }
    if (state.clip.IsEmpty()) return;
    if (neighbours.graphic && neighbours.graphic->IsRunning()) visit(*neighbours.graphic, rect.area_, state);
    // Added after the own graphic was visited, so that it moves the children alone, and cleared so
    // that it is not added again further down.
    state.offset += std::exchange(state.childOffset, Vec2(0));
    for (RectTransform* child : rect.Children()) Walk(*child, state, visit);
}

void Canvas::Cast(Vec2 pixel, std::vector<SceneObject*>& hits) {
    Walk([&](Graphic& graphic, const Rect& area, const CanvasState& state) {
        if (!graphic.blocksPointer || !state.takesPointer || !state.clip.Contains(pixel)) return;
        SceneObject& object = graphic.Object();
        // The upright box is a cheap first test; the local one is exact for turned widgets.
        // Neither uses `state.offset`, so a picture that moves keeps its hit area.
        const Rect box = BoxAround(area, object.LocalToWorld());
        if (!box.IsEmpty() && box.Contains(pixel) && area.Contains(object.PointToLocal(Vec3(pixel, 0))))
            hits.push_back(&object);
    });
}

void Canvas::ForEachGraphic(const std::function<void(Graphic&, const CanvasState&)>& visit) {
    Walk([&](Graphic& graphic, const Rect&, const CanvasState& state) {
        if (state.alpha > 0) visit(graphic, state);
    });
}

const BatchList& Canvas::Batches() {
    const float scale = ScaleFactor();
    batches_.Begin();
    Walk([&](Graphic& graphic, const Rect& area, const CanvasState& state) {
        if (state.alpha > 0) batches_.Add(graphic.Place(area, scale, state));
    });
    batches_.End();
    return batches_;
}

}  // namespace vq
