/*
 * Trims the animal's displacement near the ceiling and the rim of the current area, and adds a
 * turn back inwards.
 */
#include "kits/animal/roaming_area.h"

#include "kits/animal/animal_controller.h"

namespace vq {
namespace {

/// At the very edge, in degrees per second.
constexpr float kTurnBack = 150;

}  // namespace

void RoamingArea::Confine(AnimalController& animal) {
    const RoamingArea* area = current_;
    if (!area || !area->IsRunning()) return;
    const auto holdBack = [&](Vec3 outward, float beyond) {
        // With a margin of 40, an animal 20 metres inside the edge gets a share of 0.5 and loses
        // half its outward movement. Inward movement is left alone.
        const float share = InverseLerp(-area->margin, 0, beyond);
        animal.displacement -= outward * (std::max(0.0f, Dot(animal.displacement, outward)) * share);
        return share;
    };
    const Vec3 offset = animal.Object().Position() - area->Object().Position();
    holdBack(kUp, offset.y - area->ceiling);

    const Vec3 outward = Normalize(Flat(offset));
    const float share = holdBack(outward, Length(Flat(offset)) - area->radius);
    // The added 0.3 keeps the turn going until the animal heads about 17 degrees inwards of the
    // tangent.
    const float facingOut = Clamp01(Dot(animal.Forward(), outward) + 0.3f);
    if (animal.IsIn(AnimalStateId::Idle)) return;
    animal.turn += Sign(SignedAngle(outward, animal.Forward(), kUp)) * kTurnBack * share * facingOut;
}

}  // namespace vq
