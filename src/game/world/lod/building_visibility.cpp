/*
 * Spares the drawing of buildings in two ways: BoxOcculusion compares the camera's place with a
 * box each frame and switches its list of renderers, while MakeLod sets up a LodGroup once, when
 * called.
 */
#include "game/world/lod/building_visibility.h"

#include "engine/render/camera.h"
#include "engine/render/lod_group.h"

namespace vq {
namespace {

// Matches any part of the name, with case: "floor" finds "floor_2" but not "Floor".
bool IsNamed(const Renderer& renderer, std::string_view namePart) {
    return renderer.Object().name.find(namePart) != std::string::npos;
}

}  // namespace

void BoxOcculusion::setvals() {
    const std::vector<MeshRenderer*> found = Object().GetAllInChildren<MeshRenderer>();
    renderers.assign(found.begin(), found.end());
    // With no meshes found, the box keeps its former value.
    if (!found.empty()) b = {};
    for (const MeshRenderer* renderer : found) b.Enclose(renderer->WorldBounds());
}

void BoxOcculusion::remfloor() {
    std::erase_if(renderers, [](MeshRenderer* renderer) { return !renderer || IsNamed(*renderer, "floor"); });
}

void BoxOcculusion::OnFrame() {
    const Camera* cam = Camera::Main();
    if (!cam) return;
    const Vec3 eye = cam->Object().Position();
    // `gate` is added in world axes and does not turn with the building. With the centre at z 0, a
    // gate of z 6 and a `drawdist` of 10, an eye level with the door at z 15 is 9 m away and sees
    // the inside.
    const bool show = b.Contains(eye) || Distance(eye, b.Center() + gate) < drawdist;
    // Stores the new state and stops if it is the old one, so the renderers are touched only on a
    // change.
    if (std::exchange(sval, show) == show) return;
    for (MeshRenderer* renderer : renderers) {
        if (renderer) renderer->SetEnabled(show);
    }
}

void MakeLod::makelod() {
    Disable("core_wall");
    const std::vector<Renderer*> all = Object().GetAllInChildren<Renderer>();
    LodGroup& group = Object().GetOrAddComponent<LodGroup>();
    // Replaces whatever levels the group had, so a second call does not stack another.
    group.levels = {{dist, {all.begin(), all.end()}}};
    group.RecalculateBounds();
}

void MakeLod::Disable(std::string_view namePart) const {
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>()) {
        if (IsNamed(*renderer, namePart)) renderer->SetEnabled(false);
    }
}

}  // namespace vq
