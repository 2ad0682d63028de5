/*
 * Hitches a wagon to the player and waits until the player brings it to the target. OnStart moves
 * the player to the zone, connects the joint and remembers the mount point. From then on
 * OnPhysicsStep keeps the hitch on that point and works the brakes, while OnFrame turns the arrow
 * and checks the distance. OnEnd lets go of the joint.
 */
#include "game/gameplay/challenges/transport_challenge.h"

#include "engine/physics/joint.h"
#include "game/gameplay/paths/markers.h"
#include "game/shell/game_manager.h"
#include "game/shell/navigation/navigation_manager.h"
#include "kits/animal/animal_controller.h"
#include "kits/animal/mount.h"
#include "kits/animal/wagon.h"

namespace vq {
namespace {

constexpr float kGoalDistance = 10;
/// Below this speed of the puller the wagon's brakes hold, in metres per second.
constexpr float kBrakeSpeed = 1;

}  // namespace

void TransportChallenge::OnSceneStart() {
    Challenge::OnSceneStart();
    if (target) targetpos = target->Position();
    vis = GetInChildren<VisualTarget>(Inactive::Include);
    if (NavigationObject* panel = NavigationManager::Get("arrow")) arrow = &panel->Object();
}

void TransportChallenge::OnStart() {
    Challenge::OnStart();
    if (vis) vis->Object().SetPosition(targetpos);
    if (arrow) arrow->SetActive(true);
    auto* player = GameManager::GetPlayer<AnimalController>();
    if (!player) return;
    // The player takes the zone's pose before the joint is connected, so that the hitch does not
    // close across a wide gap and jerk the wagon.
    player->Teleport(Object().Position());
    player->Object().SetRotation(Object().Rotation());
    if (cj) {
        cj->connectedBody = &player->Body();
        cj->autoConfigureConnectedAnchor = false;
        cj->connectedAnchor = connanchor;
    }
    rig = &player->Object();
    const Mount* mount = player->GetComponent<Mount>();
    attach = mount ? mount->mountPoint : nullptr;
    onBegin.Raise();
}

void TransportChallenge::OnPhysicsStep() {
    if (!isActive || !attach || !rig) return;
    // The mount point can move against the player's body, so the anchor is worked out anew each
    // step: a mount point at (0, 1.5, 0) with `connanchor` (0, 0, -2) gives (0, 1.5, -2).
    if (cj) cj->connectedAnchor = rig->PointToLocal(attach->Position()) + connanchor;
    if (wg && cj && cj->connectedBody) wg->brake = Length(cj->connectedBody->velocity) < kBrakeSpeed;
}

void TransportChallenge::OnFrame() {
    if (!isActive) return;
    if (arrow) arrow->LookAt(targetpos);
    const SceneObject* player = GameManager::GetPlayer();
    if (player && Distance(player->Position(), targetpos) < kGoalDistance) EndChallenge();
}

void TransportChallenge::OnEnd() {
    Challenge::OnEnd();
    if (arrow) arrow->SetActive(false);
    Destroy(&Object());
    onFinish.Raise();
    // The joint is on the wagon, outside the destroyed zone, and would go on holding the player.
    if (cj) cj->connectedBody = nullptr;
}

}  // namespace vq
