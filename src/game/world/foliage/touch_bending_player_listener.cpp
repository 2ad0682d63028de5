/*
 * Eases `Player_Speed` towards the speed of the frame's movement, with half the share when it
 * falls as when it rises.
 */
#include "game/world/foliage/touch_bending_player_listener.h"

namespace vq {

void touchBendingPlayerListener::OnAfterFrame() {
    // A frame of no length would divide by zero.
    if (Time::Delta() <= 0) return;
    const Vec3 position = Object().Position();
    const Vec3 movement = position - std::exchange(oldPosition_, position);
    const float speed = Length(movement) / Time::Delta() / maxSpeed;
    const float eagerness = speed < Player_Speed ? 0.125f : 0.25f;
    Player_Speed = Lerp(Player_Speed, speed, EaseShare(20, Time::Delta()) * Player_DampSpeed * eagerness);
    if (LengthSquared(movement) >= 1e-10f) Player_Direction = Normalize(movement);
}

}  // namespace vq
