#include "game/gameplay/paths/markers.h"

#include "engine/render/camera.h"

namespace vq {

void VisualTarget::OnSceneStart() {
    if (const Camera* main = Camera::Main()) camera = &main->Object();
    locpos = Object().LocalPosition();
}

void VisualTarget::OnFrame() {
    if (!camera) return;
    const float farness = Distance(Object().Position(), camera->Position()) / 100;
    Object().SetRotation(LookRotation(camera->Forward()));
    Object().SetLocalScale(Vec3(Lerp(0.1f, 20, farness)));
    if (addy) Object().SetLocalPosition(locpos + kUp * Lerp(0.1f, 5, farness));
}

void KeepPos::set() {
    pos = Object().Position();
    rot = EulerAngles(Object().Rotation());
}

}  // namespace vq
