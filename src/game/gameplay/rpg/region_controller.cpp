/*
 * Spawns copies of the first template around the region and replaces those that die. A copy with a
 * Hitable reports its death to RegionController_deadtrigger, which starts Respawn to wait, destroy
 * the body and call spawnmob again. Copies become children of the region and start switched off;
 * the Activate loop goes over those children to switch them by the player's distance.
 */
#include "game/gameplay/rpg/region_controller.h"

#include "engine/device/preferences.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "game/gameplay/rpg/hitable.h"
#include "game/shell/game_manager.h"

namespace vq {
namespace {

constexpr float kRespawnDelay = 2;     ///< Seconds after a death.
constexpr float kActivationEvery = 2;  ///< Seconds.
constexpr float kActiveMargin = 50;    ///< Beyond `range`, in which creatures stay on.
constexpr float kDropFrom = 30;        ///< Height above the region from which the ground is looked for.
constexpr float kDropReach = 100;

}  // namespace

void RegionController::OnSceneStart() {
    killcount -= Preferences::Plain().GetInt("kill" + Object().name);
    for (int i = 0; i < mobcount; ++i) spawnmob();
    StartRoutine(Activate());
}

SceneObject* RegionController::spawnmob() {
    if (templates.empty() || !templates[0]) return nullptr;
    SceneObject& mob = Instantiate(*templates[0], &Object());
    if (auto* hitable = mob.GetComponent<Hitable>())
        hitable->deadtrigger.Add(this, &RegionController::RegionController_deadtrigger);
    const Vec3 centre = Object().Position();
    const Vec3 r = Random::Shared().InUnitSphere();
    Vec3 at{centre.x + r.x * float(range), centre.y, centre.z + r.z * float(range)};
    const Vec3 from{at.x, centre.y + kDropFrom, at.z};
    // The ray covers 30 above the region to 70 below: for a region at height 10, from 40 down to
    // -60. Where it meets nothing, the creature keeps the region's own height.
    if (const auto ground = Physics::Raycast({from, kDown}, kDropReach)) at.y = ground->point.y;
    mob.SetPosition(at);
    mob.SetActive(false);
    return &mob;
}

void RegionController::RegionController_deadtrigger(Hitable& d) {
    StartRoutine(Respawn(&d.Object()));
}

Routine RegionController::Respawn(Ref<SceneObject> dead) {
    co_await Seconds(kRespawnDelay);
    Destroy(dead.Get());
    spawnmob();
}

Routine RegionController::Activate() {
    for (;;) {
        if (const SceneObject* user = GameManager::GetPlayer()) {
            // With range 150 the limit is 200, so creatures at the rim are on before the player
            // reaches them.
            const bool near = Distance(Object().Position(), user->Position()) <= float(range) + kActiveMargin;
            for (SceneObject* child : Object().Children()) child->SetActive(near);
        }
        co_await Seconds(kActivationEvery);
    }
}

}  // namespace vq
