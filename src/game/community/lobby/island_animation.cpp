#include "game/community/lobby/island_animation.h"

#include "engine/ui/rect_transform.h"

namespace vq {

void IslandAnimation::OnSceneStart() {
    StartPosition = RectTransform::Of(*this).AnchoredPosition();
    UpBorder = StartPosition + Vec2(0, Amount / 2);
    BottomBorder = StartPosition - Vec2(0, Amount / 2);
}

void IslandAnimation::OnFrame() {
    RectTransform& rect = RectTransform::Of(*this);
    const Vec2 target = Up ? UpBorder : BottomBorder;
    const float share = std::clamp(Time::Delta() * Speed, 0.0f, 1.0f);
    const Vec2 position = rect.AnchoredPosition() + (target - rect.AnchoredPosition()) * share;
    if (Distance(position, target) < kTurn) Up = !Up;
    rect.SetAnchoredPosition(position);
    // Depth has no meaning on a canvas, and would show as a wrong size under a perspective.
    const Vec3 local = Object().LocalPosition();
    if (local.z != 0) Object().SetLocalPosition({local.x, local.y, 0});
}

}  // namespace vq
