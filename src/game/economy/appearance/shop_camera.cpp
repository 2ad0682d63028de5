#include "game/economy/appearance/shop_camera.h"

#include "engine/math/rotation.h"
#include "game/shell/game_manager.h"
#include "game/shell/utility.h"
#include "kits/vcam/virtual_camera.h"

namespace vq {

void ShopCamera::OnEnable() {
    if (!animal) animal = GameManager::GetPlayer();
    part_ = nullptr;
    size_ = 5;
    velocity_ = Vec3(0);
    if (!animal) return;
    const auto [position, forward] = Goal();
    Object().SetPosition(position);
    Object().SetRotation(LookRotation(forward));
}

std::pair<Vec3, Vec3> ShopCamera::Goal() {
    SceneObject& subject = part_ ? *part_ : *animal;
    const Bounds bounds = Utility::CalculateBounds(subject, false);
    // A part whose mesh has not been made yet has no bounds.
    const Vec3 focus = bounds.Size() == Vec3(0) ? subject.Position() : bounds.Center();
    const Vec3 toward = Normalize(animal->Rotation() * view);
    const float distance = size_ / (2 * std::tan(Radians(Require<VirtualCamera>().lens.fieldOfView) / 2));
    const Vec3 forward = -toward;
    const Vec3 right = Normalize(Cross(kUp, forward));
    return {focus + toward * distance - right * (distance * offset), forward};
}

void ShopCamera::OnAfterFrame() {
    if (!animal) return;
    const auto [position, forward] = Goal();
    // The title menu holds the game's time, so the camera goes by the real one.
    const Vec3 moved = SmoothDamp(Object().Position(), position, velocity_, smoothTime, Time::UnscaledDelta());
    Object().SetPosition(moved);
    Object().SetRotation(LookRotation(forward));
}

}  // namespace vq
