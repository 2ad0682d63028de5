/*
 * Adjusts a virtual camera's state after its stages, in two steps: a correction for whatever
 * blocks the line from the target, then a limit on the raw height at the water. A camera without a
 * look-at target is left alone.
 */
#include "game/shell/cameras/vcam_obstacle.h"

#include "engine/physics/physics.h"
#include "game/shell/game_manager.h"
#include "kits/vcam/virtual_camera.h"

namespace vq {
namespace {

constexpr float kObstacleGap = 0.4f;
/// A target no deeper than this counts as above the water.
constexpr float kWadingDepth = 0.5f;
/// Between the camera and the surface, for a square picture.
constexpr float kSurfaceGap = 0.2f;

void KeepToSideOfWater(CameraState& state, Vec3 target) {
    const float water = GameManager::currwaterlevel;
    // A target 0.4 m under water still gives +1, and so keeps the camera above.
    const float side = Sign(target.y - water + kWadingDepth);
    // At 16:9 the gap is about 0.11 m.
    const float limit = water + kSurfaceGap / state.lens.aspect * side;
    if (Sign(state.rawPosition.y - limit) != side) state.rawPosition.y = limit;
}

}  // namespace

void VcamObstacle::AfterStage(VirtualCamera& camera, CameraStage, CameraState& state, float) {
    if (!camera.lookAt) return;
    const Vec3 target = camera.lookAt->Position();
    state.positionCorrection = Correction(state, target);
    KeepToSideOfWater(state, target);
}

Vec3 VcamObstacle::Correction(const CameraState& state, Vec3 target) const {
    auto hit = Physics::Linecast(target, state.rawPosition, {hitlayer});
    if (screens.bits) {
        const auto screen = Physics::Linecast(target, state.rawPosition, {screens, /*triggers=*/true});
        if (screen && (!hit || screen->distance < hit->distance)) hit = screen;
    }
    if (hit) {
        const Vec3 up = cc && cc->targ ? cc->targ->Up() : Vec3(0);
        // Reads the correction that the state came in with, as AfterStage assigns the new one only
        // after this returns.
        const float lift = Dot(Normalize(state.positionCorrection), up) > 0 ? updist : 0;
        return hit->point + hit->normal * kObstacleGap - state.rawPosition + up * lift;
    }
    // At 65 degrees this moves a quarter of the way to the target, horizontally.
    return fovzoom ? Flat(target - state.rawPosition) * (InverseLerp(50, 80, state.lens.fieldOfView) / 2) : val;
}

}  // namespace vq
