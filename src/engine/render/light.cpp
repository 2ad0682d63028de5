/*
 * Keeps the enabled lights in one list and answers each query by scanning it.
 */
#include "engine/render/light.h"

namespace vq {
namespace {

std::vector<Light*> enabledLights;

// Null if no enabled light is of the kind. On a tie, the light enabled first wins.
template <class Score>
Light* Best(Light::Kind kind, Score score) {
    Light* best = nullptr;
    for (Light* light : enabledLights) {
        if (light->kind == kind && (!best || score(*light) > score(*best))) best = light;
    }
    return best;
}

}  // namespace

void Light::OnEnable() {
    enabledLights.push_back(this);
}

void Light::OnDisable() {
    std::erase(enabledLights, this);
}

Light* Light::Sun() {
    return Best(Kind::Sun, [](const Light& sun) { return sun.intensity; });
}

Light* Light::NearestLamp(Vec3 position) {
    // Negated because the highest score wins: -3 beats -8.
    return Best(Kind::Point, [&](const Light& lamp) { return -Distance(lamp.Object().Position(), position); });
}

}  // namespace vq
