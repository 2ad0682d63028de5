/*
 * Bends a plant when something with a listener passes through its trigger. Up to two touches are
 * held, `first_` and `second_`, with `touched` and `doubletouched` telling which are in use. Each
 * frame `Ease` works out how far a touch bends, and then `Advance` moves its timer and gives the
 * rotation. A touch is dropped when it has left and its easing has come to rest.
 */
#include "game/world/foliage/touch_bending.h"

#include "engine/physics/collider.h"

namespace vq {

float TouchBending::Touch::Bounce(float x, float duration) {
    const float t = x / duration;
    if (t >= 1) {
        // `easing` still holds the previous call's result here, so a touch finishes one call after
        // it has settled at zero.
        finished |= easing == 0 && left;
        return Target();
    }
    // A fading sine gives the swing and gives way to `bending` as time passes. At t = 0 the result
    // is 0, and at t = 0.25 the two count equally, since the root is 0.5.
    return Lerp(8 * std::sin(10 * t) / (x + 1.25f), bending, std::sqrt(t));
}

void TouchBending::Touch::Ease(float duration) {
    // A toucher that is destroyed leaves without an exit.
    left |= !listener;
    bending = Lerp(bending, Target(), timer / duration);
    easing = Bounce(timer, duration);
}

Quat TouchBending::Touch::Advance(float stiffness) {
    // While the toucher is inside, time runs at its speed, so one that stands still holds the
    // plant's motion. `Ease` must run first, because it marks a touch without a listener as left
    // and so keeps it from being read here.
    timer += Time::Delta() * (left ? 1 : listener->Player_Speed);
    return Euler(axis * force * stiffness * easing);
}

void TouchBending::OnCreate() {
    if (!myTransform) myTransform = &Object();
}

void TouchBending::OnTriggerEnter(Collider& other) {
    auto* listener = other.GetComponent<touchBendingPlayerListener>();
    if (!listener || !listener->IsEnabled()) return;
    // With both slots taken, the swap comes first and the newcomer then overwrites `second_`.
    if (doubletouched) SwapTouchBending();
    const Vec3 direction = listener->Player_Direction;
    (touched ? second_ : first_) = {.id = other.Object().Id(),
                                    .listener = listener,
                                    .axis = {direction.z, direction.y, -direction.x},
                                    .force = listener->Player_Speed};
    // The first touch leaves this false, and one that arrives while another is held makes it true.
    doubletouched = std::exchange(touched, true);
}

void TouchBending::OnTriggerExit(Collider& other) {
    // One object can hold both slots after entering twice, and its exit then ends both touches.
    if (first_.id == second_.id) {
        first_.left = second_.left = true;
    } else {
        (other.Object().Id() == first_.id ? first_ : second_).left = true;
    }
}

void TouchBending::OnFrame() {
    if (!touched || !myTransform) return;
    first_.Ease(duration);
    if (doubletouched && first_.finished) {
        SwapTouchBending();
        doubletouched = false;
        // The touch that moved up has not been eased yet in this frame.
        first_.Ease(duration);
    }

    if (doubletouched) {
        second_.Ease(duration);
        doubletouched = !second_.finished;
        // The bends are combined by multiplying the rotations, skipped in the frame in which the
        // second touch finishes.
        if (doubletouched) myTransform->SetRotation(first_.Advance(stiffness) * second_.Advance(stiffness));
    } else if (first_.finished) {
        ResetTouchBending();
    } else {
        myTransform->SetRotation(first_.Advance(stiffness));
    }
}

}  // namespace vq
