/*
 * Places a map and its dots on the canvas from world positions seen from above, where x and z
 * become x and y. Minimap works at two speeds: a scan each second decides which colliders have a
 * dot, and each frame moves the map, the dots and the arrow. MinimapStatic has no dots and only
 * shifts itself. Both measure their parent once, at the scene's start, so a later change of the
 * frame's size has no effect.
 */
#include "game/shell/minimap/minimap.h"

#include "engine/physics/physics.h"
#include "engine/ui/rect_transform.h"

namespace vq {
namespace {

constexpr float kScanReach = 300;
constexpr float kScanSeconds = 1;
constexpr float kEdgeMargin = 20;

Vec2 FromAbove(const SceneObject& object) {
    return {object.Position().x, object.Position().z};
}

Vec2 TwiceTheFrame(const SceneObject& map) {
    return RectTransform::Of(*map.Parent()).Size() * 2.0f;
}

}  // namespace

void Minimap::OnSceneStart() {
    parsize = TwiceTheFrame(Object());
}

// Not at the scene's start only: the map is hidden with the rest of the game's panel, which ends its routines.
void Minimap::OnEnable() {
    Every(kScanSeconds, 0, [this] { Scan(); });
}

void Minimap::Scan() {
    if (!targ) return;
    const std::vector<Collider*> found = Physics::OverlapBox(targ->Position(), Vec3(kScanReach), kIdentity, layers);
    colls.assign(found.begin(), found.end());
    // Dots are reused, not created: with 5 children and 3 colliders the last two are hidden, and
    // with 8 colliders three get no dot. Positions are then set at once, so that a dot just shown
    // does not appear at its old place.
    for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(i < std::ssize(colls));
    OnFrame();
}

void Minimap::OnFrame() {
    if (!targ) return;
    // For a frame of 200, `parsize` is 400. At scale 0.25 a target at (100, 40) puts the map at
    // (75, 90), and a marker at the same spot has its dot at (25, 10). The two add up to (100,
    // 100) wherever the target goes.
    RectTransform::Of(*this).SetAnchoredPosition((parsize - FromAbove(*targ)) * scale);
    for (int i = 0; i < std::min(Object().ChildCount(), int(colls.size())); ++i) {
        // A collider can disappear between scans; its dot then stays where it was until the next
        // one.
        if (colls[i]) RectTransform::Of(Object().Child(i)).SetAnchoredPosition(FromAbove(colls[i]->Object()) * scale);
    }
    if (pldot) pldot->SetRotation(Euler(0, 0, 360 - EulerAngles(targ->Rotation()).y));
}

void MinimapStatic::OnSceneStart() {
    parsize = TwiceTheFrame(Object());
}

void MinimapStatic::OnFrame() {
    if (!targ || !center) return;
    const float size = parsize.x - kEdgeMargin;
    const Vec2 away = FromAbove(*center) - FromAbove(*targ);
    // The limit is applied before the scale: a frame of 200 gives a `size` of 380, so at 0.1 the
    // map shifts by at most 38 units on either axis.
    RectTransform::Of(*this).SetAnchoredPosition(-Vec2(Clamp(away.x, -size, size), Clamp(away.y, -size, size)) * scale);
}

}  // namespace vq
