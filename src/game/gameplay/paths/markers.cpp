/*
 * Each frame a marker is turned and scaled for the camera, then its box on the screen is tested
 * against the areas of the buttons. Those areas are gathered by the first marker that asks in a
 * frame and shared by the rest, so the canvases are walked once however many markers there are.
 * Hiding switches off the renderers and not the object, so `OnFrame` keeps running and can show
 * the marker again.
 */
#include "game/gameplay/paths/markers.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace vq {
namespace {

// A disabled handler does not count, so a button whose handlers are all off hides no marker.
bool TakesThePointer(const SceneObject& object) {
    for (const Component* component : object.Components()) {
        if (component->IsEnabled() &&
            (dynamic_cast<const ClickHandler*>(component) || dynamic_cast<const PressHandler*>(component)))
            return true;
    }
    return false;
}

/// The screen's buttons, in pixels, gathered once a frame for every marker.
const std::vector<Rect>& ButtonAreas() {
    static std::vector<Rect> areas;
    static int gathered = -1;
    // A button that moves after the gathering is seen at its new place in the next frame.
    if (gathered == Time::Frame()) return areas;
    gathered = Time::Frame();
    areas.clear();
    for (const Canvas* canvas : Canvas::All()) {
        canvas->Object().ForEach(Inactive::Skip, [&](const SceneObject& object) {
            RectTransform* rect = object.GetComponent<RectTransform>();
            if (rect && TakesThePointer(object))
                areas.push_back(rect->ScreenArea().Grown(VisualTarget::kButtonClearance));
        });
    }
    return areas;
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

}  // namespace

void VisualTarget::OnSceneStart() {
    if (const Camera* main = Camera::Main()) camera = &main->Object();
    locpos = Object().LocalPosition();
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>(Inactive::Include)) renderers_.emplace_back(renderer);
}

void VisualTarget::OnFrame() {
    if (!camera) return;
    const float farness = Distance(Object().Position(), camera->Position()) / 100;
    Object().SetRotation(LookRotation(camera->Forward()));
    // At 50 m `farness` is 0.5, which gives a scale of 10.05 and, with `addy`, a rise of 2.55 from
    // the starting place.
    Object().SetLocalScale(Vec3(Lerp(0.1f, 20, farness)));
    if (addy) Object().SetLocalPosition(locpos + kUp * Lerp(0.1f, 5, farness));

    const Rect area = ScreenArea();
    // An empty area covers no button, so a marker without renderers, or wholly behind the camera,
    // counts as shown.
    Show(area.IsEmpty() ||
         std::ranges::none_of(ButtonAreas(), [&](const Rect& button) { return Overlap(area, button); }));
}

Rect VisualTarget::ScreenArea() const {
    const Camera* view = camera ? camera->GetComponent<Camera>() : nullptr;
    if (!view) return {};
    Bounds drawn;
    for (const Ref<Renderer>& renderer : renderers_) {
        if (renderer) drawn.Enclose(renderer->WorldBounds());
    }
    if (drawn.IsEmpty()) return {};
    std::optional<Rect> area;
    // The three bits of `corner` choose between min and max on x, y and z: corner 5 is max x, min
    // y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? drawn.max.x : drawn.min.x, corner & 2 ? drawn.max.y : drawn.min.y,
                         corner & 4 ? drawn.max.z : drawn.min.z};
        const Vec3 screen = view->WorldToScreen(point);
        // A corner level with or behind the camera has no usable place on the screen, so a box
        // that reaches behind it is measured by its other corners.
        if (screen.z <= 0) continue;
        area = area ? area->Including(Vec2(screen)) : Rect{Vec2(screen), Vec2(screen)};
    }
    return area.value_or(Rect{});
}

void VisualTarget::Show(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    for (const Ref<Renderer>& renderer : renderers_) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

void KeepPos::set() {
    pos = Object().Position();
    rot = EulerAngles(Object().Rotation());
}

}  // namespace vq
