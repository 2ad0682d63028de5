/*
 * Overwrites the camera's field of view every frame, from its current aspect.
 */
#include "game/shell/cameras/keep_view_width.h"

#include "engine/render/camera.h"

namespace vq {

float KeepViewWidth::FieldOfViewAt(float screenAspect) const {
    if (screenAspect >= aspect) return fieldOfView;
    // With the defaults, a square screen gets about 91.5 degrees.
    return Degrees(2 * std::atan(std::tan(Radians(fieldOfView) / 2) * aspect / screenAspect));
}

void KeepViewWidth::OnFrame() {
    Camera& camera = Require<Camera>();
    camera.fieldOfView = FieldOfViewAt(camera.Aspect());
}

}  // namespace vq
