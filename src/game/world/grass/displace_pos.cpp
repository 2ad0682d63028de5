/*
 * Keeps the enabled grass renderer's list of displacement points up to date, and turns an animal's
 * low flight into the strength of its point.
 */
#include "game/world/grass/displace_pos.h"

#include "game/world/grass/instanced_indirect_renderer.h"
#include "kits/animal/animal_controller.h"

namespace vq {

void DisplacePos::OnEnable() {
    InstancedIndirectRenderer* grass = InstancedIndirectRenderer::instance;
    if (!grass) return SetEnabled(false);
    const auto isThis = [this](const DisplacePos* point) { return point == this; };
    // Enabling again must not list a point twice.
    if (std::ranges::none_of(grass->displacement, isThis)) grass->displacement.emplace_back(this);
}

void DisplacePos::OnDisable() {
    if (InstancedIndirectRenderer* grass = InstancedIndirectRenderer::instance)
        std::erase_if(grass->displacement, [this](const DisplacePos* point) { return point == this; });
}

void AnimalDisplace::OnCreate() {
    animal_ = GetInParents<AnimalController>();
}

void AnimalDisplace::OnFrame() {
    if (!animal_ || animal_->IsGrounded()) {
        turbulence = 0;
        return;
    }
    // Right after a beat, 5 m up with a `maxheight` of 10, this gives (2 + 0.5) * 0.5 = 1.25.
    turbulence = (boost + 0.5f) * std::max((maxheight - animal_->Height()) / maxheight, 0.0f);
    boost = Lerp(boost, 0, 3 * Time::Delta());
}

}  // namespace vq
