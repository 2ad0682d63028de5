/*
 * Enters ten camera components in the engine's type registry through a single function. To
 * register another, include its header above and add its name to either of the two lists.
 */
#include "engine/content/registry.h"
#include "engine/render/camera.h"
#include "game/shell/cameras/dolly_zoom.h"
#include "game/shell/cameras/finger_zoom.h"
#include "game/shell/cameras/fix_cam.h"
#include "game/shell/cameras/followers.h"
#include "game/shell/cameras/keep_view_width.h"
#include "game/shell/cameras/race_camera.h"
#include "game/shell/cameras/spline_cam.h"
#include "game/shell/cameras/vcam_obstacle.h"

namespace vq {

void RegisterCameraRigTypes() {
    RegisterTypes<VcamObstacle, DollyZoom, FixCam, FingerZoom, SplineCam, RaceCamera>();
    RegisterTypes<FollowConstraint, LookAtCamera, SmoothTransform, KeepViewWidth>();
}

}  // namespace vq
