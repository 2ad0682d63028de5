/*
 * Enters this ball in the `colliders` of the Tentacles it finds, which SimulateStrands walks at
 * each step, and strikes it out again, along with entries whose ball is gone.
 */
#include "game/world/kelp/gpu_collider.h"

#include "game/world/kelp/tentacles.h"

namespace vq {

void GPUCollider::OnEnable() {
    for (Tentacles* field : FindComponents<Tentacles>()) field->colliders.emplace_back(this);
}

void GPUCollider::OnDisable() {
    for (Tentacles* field : FindComponents<Tentacles>())
        std::erase_if(field->colliders, [this](const GPUCollider* listed) { return !listed || listed == this; });
}

}  // namespace vq
