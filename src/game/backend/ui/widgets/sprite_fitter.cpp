/*
 * Scales the object so that its sprite covers what the main camera sees, and leaves the scale
 * alone when renderer, sprite or camera is missing.
 */
#include "game/backend/ui/widgets/sprite_fitter.h"

#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace vq {

void SpriteFitter::ResizeSpriteToScreen() {
    const auto* renderer = GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::Main();
    if (!renderer || !renderer->sprite || !camera) return;
    const Vec2 screen = Window::Size();
    // With orthographicSize 5 on a 1920 by 1080 screen, the view is about 17.8 by 10 units.
    const Vec2 view = screen * (2 * camera->orthographicSize / screen.y);
    Object().SetLocalScale(Vec3(view / renderer->sprite->Size(), 0));
}

}  // namespace vq
