/*
 * Raises `onEnter` only when the rigid body attached to the entering collider sits on the player
 * object itself.
 */
#include "game/gameplay/challenges/player_trigger.h"

#include "engine/physics/rigid_body.h"
#include "game/shell/game_manager.h"

namespace vq {

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    const RigidBody* body = other.AttachedBody();
    const SceneObject* player = GameManager::GetPlayer();
    if (body && player && &body->Object() == player) onEnter.Raise(&other);
}

}  // namespace vq
