/*
 * Steers characters by writing the inputs `v` and `h` of their `Player`, from the virtual controls
 * for the user's own and from a wandering goal or a target for a simple enemy.
 */
#include "game/gameplay/rpg/player_controller.h"

#include <cmath>

#include "engine/math/random.h"
#include "game/shell/input/cross_input.h"

namespace vq {
namespace {

constexpr float kAttractInterval = 1;  ///< Seconds.
constexpr float kArrived = 2;          ///< Units from its goal at which a simple enemy stops.

}  // namespace

void PlayerController::OnCreate() {
    player = GetComponent<Player>();
}

void PlayerController::SetTarget(Player* pl) {
    if (!target) target = pl;
}

void BasicPlayerController::OnCreate() {
    // The base finds `player`, which the lines below use, so it must run first.
    PlayerController::OnCreate();
    player->RegisterEvents();
    pl = player;
    Every(kAttractInterval, kAttractInterval, [this] {
        if (player) player->AttracktEnemy();
    });
}

void BasicPlayerController::OnFrame() {
    player->v = CrossInput::vertical();
    player->h = CrossInput::horizontal();
}

void BasicEnemyController::OnSceneStart() {
    startpos = Object().Position();
    player->showdamage = true;
    StartRoutine(Wander());
}

Routine BasicEnemyController::Wander() {
    for (;;) {
        Random& random = Random::Shared();
        togo = startpos + Vec3(random.Range(-range, range), 0, random.Range(-range, range));
        co_await Seconds(float(random.Range(2, 15)));
    }
}

void BasicEnemyController::OnFrame() {
    if (target) togo = target->Object().Position();
    const Vec3 local = Object().PointToLocal(togo);
    if (Length(local) > kArrived) {
        player->v = 1;
        // The angle in radians serves as turn input: a goal directly to the right gives 1.57, or
        // about 94 degrees per second, and the turn eases off as the goal comes ahead.
        player->h = std::atan2(local.x, local.z);
        // `togo` keeps the target's last position, so the enemy walks on toward it until `Wander`
        // draws another point.
        if (Length(local) > attackrange) target = nullptr;
    } else {
        player->v = player->h = 0;
    }
}

}  // namespace vq
