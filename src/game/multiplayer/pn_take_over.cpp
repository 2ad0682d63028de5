/*
 * Moves the "Player" tag and the camera to an adopted horse, and switches the online and offline
 * buttons whenever the player's horse changes.
 */
#include "game/multiplayer/pn_take_over.h"

#include "game/multiplayer/pn_player.h"
#include "game/shell/cameras/cam_cont.h"
#include "game/shell/game_manager.h"

namespace vq {

void PnTakeOver::OnSceneStart() {
    first_ = GameManager::GetPlayer();
}

void PnTakeOver::Adopt(SceneObject* horse) {
    if (!horse) return;
    // Adopting the scene's own horse must not switch it off.
    if (first_ && first_.Get() != horse) {
        first_->tag.clear();
        first_->SetActive(false);
    }
    horse->tag = "Player";
    if (CamCont* rig = CamCont::instance) {
        rig->SetTarget(horse);
        rig->playerchanged(horse);
    }
}

void PnOnlineButtons::OnCreate() {
    Show(false);
    // Judged at each change of horse, by whether a local networked player exists then.
    GameManager::PlayerChanged.Add(this, [this](SceneObject*) { Show(PnPlayer::localplayer != nullptr); });
}

void PnOnlineButtons::Show(bool inRoom) {
    if (online) online->SetActive(inRoom);
    if (offline) offline->SetActive(!inRoom);
}

}  // namespace vq
