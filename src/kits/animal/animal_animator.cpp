/*
 * Copies the controller's state, action, stance and movement into the animator's parameters in
 * each frame, once an animator has been found and while the animal is running.
 */
#include "kits/animal/animal_animator.h"

namespace vq {

void AnimalAnimator::OnFrame() {
    const auto& animal = Require<AnimalController>();
    if (!animator_) animator_ = animal.GetAnimator();
    if (!animator_ || !animal.IsRunning()) return;

    const AnimalState& state = animal.ActiveState();
    const Vec3 movement = animal.steering.smoothed;
    // An animal that swims with its feet on the ground is shown walking.
    const bool wading = state.Id() == AnimalStateId::Swim && state.IsOnGround();
    animator_->SetInt("State", int(wading ? AnimalStateId::Locomotion : state.Id()));
    animator_->SetInt("Action", animal.modes.Code());
    animator_->SetInt("Stance", animal.stance);
    // Relative to body size: at scale 2, a speed of 4 is shown as 2.
    animator_->SetFloat("Speed", animal.speed / animal.ScaleFactor());
    animator_->SetFloat("Turn", movement.x);
    animator_->SetFloat("Lift", movement.y);
    // Stays at 0 down to -0.3 and reaches 1 at -0.9, so a gentle descent is no dive.
    animator_->SetFloat("Dive", SmoothStep(-0.3f, -0.9f, movement.y));
    animator_->SetBool("Gliding", state.HoldsWingsOut());
}

}  // namespace vq
