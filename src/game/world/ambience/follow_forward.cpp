/*
 * Moves a particle emitter along with the player at a fixed altitude and shares its visibility
 * with the offscreen pass through a static flag. A new player goes through `OnSceneStart` again,
 * so the body is looked up afresh and the emitter starts clean.
 */
#include "game/world/ambience/follow_forward.h"

#include "engine/particles/particle_emitter.h"
#include "engine/render/quality.h"
#include "game/shell/game_manager.h"
#include "game/world/passes/ofscreen_pass.h"

namespace vq {

void FollowForward::OnEnable() {
    Listen(GameManager::PlayerChanged, [this](SceneObject* player) {
        if (!player) return;
        follow = player;
        OnSceneStart();
    });
}

void FollowForward::OnSceneStart() {
    rigid = follow ? follow->GetComponent<RigidBody>() : nullptr;
    // Moves the emitter first, and clears after that, so no particles from the old place stay
    // behind.
    OnFrame();
    Require<ParticleEmitter>().Clear();
    if (Quality::Level() == 0) Object().SetActive(false);
}

void FollowForward::OnFrame() {
    if (!rigid) return;
    ParticleEmitter& sys = Require<ParticleEmitter>();
    const Vec3 place = follow->Position();
    // With `ypos` 200, `ymin` -50 and `ymax` 100 it shows for player heights from 150 to 300.
    const bool shows = place.y - ypos <= ymax && place.y - ypos >= ymin;
    // The height of the led position is dropped for `ypos`. At a speed of 10 and a scale of 2 it
    // hangs 20 ahead.
    if (shows) Object().SetPosition(Flat(place + rigid->velocity * velocityscale) + kUp * ypos);
    // True just in the frame in which showing ends, so the particles are cleared once.
    if (std::exchange(sys.emitting, shows) && !shows) sys.Clear();
    OfscreenPass::disableoffscreen = !shows;
}

void FollowForward::OnDisable() {
    OfscreenPass::disableoffscreen = true;
}

}  // namespace vq
