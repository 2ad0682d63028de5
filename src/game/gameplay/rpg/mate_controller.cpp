/*
 * A companion is driven through the same forward and turning inputs, `v` and `h`, as a player,
 * written anew by `OnFrame`. Waiting comes before fighting, and fighting before following. Being
 * tamed and being bound are separate: `didmate` is the stored choice, `mate` the user's character
 * in this scene, and without both it does nothing.
 */
#include "game/gameplay/rpg/mate_controller.h"

#include <cmath>

#include "engine/device/preferences.h"
#include "engine/math/random.h"
#include "game/gameplay/rpg/player_skills.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/navigation/navigation_object.h"

namespace vq {
namespace {

constexpr float kRun = 1.3f;             ///< Its forward input while running.
constexpr double kCastEvery = 0.5;       ///< Seconds.
constexpr float kFollowSide = 3;         ///< Units to the user's right.
constexpr float kStartFollowing = 0.5f;  ///< The user's forward input that ends its waiting.
constexpr int kSkillsDrawn = 3;          ///< It casts one of its first skills.

std::string StoredKey(const SceneObject& companion) {
    return "mate" + companion.name;
}

}  // namespace

void MateController::OnSceneStart() {
    skills = GetInChildren<PlayerSkills>();
    didmate = Preferences::Plain().GetInt(StoredKey(Object())) == 1;
    // Binding does nothing if the user's character is not there yet, and the companion then stays
    // still until `mmate` is called again.
    if (didmate) mmate();
    HideHint();
}

void MateController::HideHint() const {
    if (!didmate) return;
    if (const NavigationObject* hint = NavigationManager::Get("tamehint")) hint->Object().SetActive(false);
}

void MateController::makemate() {
    const Player* user = BasicPlayerController::pl.Get();
    if (didmate || !user || user->level < player->level) return;
    Preferences::Plain().SetInt(StoredKey(Object()), 1);
    didmate = true;
    mmate();
    HideHint();
}

void MateController::mmate() {
    // Bound only once, so that it stands only once in the user's list of mates.
    if (mate || !BasicPlayerController::pl) return;
    mate = BasicPlayerController::pl;
    mate->mates.push_back(this);
    Object().layer = Layer();
}

void MateController::Steer(Vec3 point) {
    const Vec3 local = Object().PointToLocal(point);
    if (Length(local) > float(mdist)) {
        player->v = kRun;
        // The angle to the point in radians, 0 straight ahead: a point 1 to the right and 1 ahead
        // gives about 0.79.
        player->h = std::atan2(local.x, local.z);
    } else {
        player->v = player->h = 0;
    }
}

void MateController::OnFrame() {
    if (!didmate || !mate) return;
    if (idle) {
        // Forward input ends the waiting, but this frame still steers to `targ`; an enemy is
        // ignored until then.
        if (mate->v > kStartFollowing) idle = false;
        return Steer(targ);
    }
    if (enemy) {
        if (enemy->Dead) {
            enemy = nullptr;
            return;
        }
        const Vec3 local = Object().PointToLocal(enemy->Object().Position());
        // Twice the angle turns it harder than when following, and it goes on facing the enemy
        // while it stands and casts.
        player->h = 2 * std::atan2(local.x, local.z);
        if (Length(local) > float(mdist)) {
            player->v = kRun;
            return;
        }
        player->v = 0;
        if (Time::Now() - lattack > kCastEvery) {
            lattack = Time::Now();
            // The limit keeps the draw within the skills it has: with two, only those two are
            // drawn from.
            if (skills && !skills->skills.empty())
                skills->MAttack(Random::Shared().Range(0, std::min(kSkillsDrawn, int(skills->skills.size()))));
        }
        return;
    }
    const SceneObject& user = mate->Object();
    Steer(user.Position() + user.Right() * kFollowSide);
}

}  // namespace vq
