/*
 * Eases two values toward the player's v and h, or toward 0 once it is Dead, and passes them to
 * the animator.
 */
#include "game/gameplay/rpg/stride_animation.h"

#include "engine/animation/animator.h"
#include "game/gameplay/rpg/player.h"

namespace vq {

void StrideAnimation::OnCreate() {
    player_ = GetInParents<Player>();
    animator_ = GetComponent<Animator>();
}

void StrideAnimation::OnFrame() {
    if (!player_ || !animator_) return;
    // At smoothing 6 a 0.02 s frame covers 0.12 of the gap; the clamp stops a long frame from
    // overshooting.
    const float t = Clamp01(smoothing * Time::Delta());
    const bool still = player_->Dead;
    forward_ += t * ((still ? 0 : player_->v) - forward_);
    turn_ += t * ((still ? 0 : player_->h) - turn_);
    animator_->SetFloat("Forward", forward_);
    animator_->SetFloat("Turn", turn_);
}

}  // namespace vq
