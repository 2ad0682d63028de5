/*
 * Turns the distance an object covered since the last frame into a stir of the ocean's ripples,
 * provided it is near the surface.
 */
#include "kits/ocean/water_interaction.h"

#include "kits/ocean/ocean.h"

namespace vq {

void WaterInteraction::OnAfterFrame() {
    constexpr float kFullSpeed = 4, kIdleShare = 0.12f;
    const Vec3 position = Object().Position();
    // Updated ahead of the early returns, or the first stir after a pause would count the whole
    // way since as one frame's speed.
    const float moved = Distance(position, std::exchange(lastPosition_, position));
    Ocean* ocean = Ocean::Current();
    if (!registerwaves || !ocean || !ocean->Ripples() || Time::Delta() <= 0) return;
    if (std::abs(position.y - ocean->HeightAt(position)) > radius * 1.5f) return;
    // At 2 m/s, half of full speed, the share is 0.12 + 0.88 / 2 = 0.56.
    ocean->Ripples()->Stir(position, radius, strength * Lerp(kIdleShare, 1.0f, moved / Time::Delta() / kFullSpeed));
}

}  // namespace vq
