#include "engine/content/registry.h"
#include "game/gameplay/herds/ai_animal_input.h"
#include "game/gameplay/paths/markers.h"

namespace vq {

void RegisterChallengeTypes() {
    RegisterTypes<Waypoints, VisualTarget, KeepPos, AIAnimalInput, AIAnimalHerd>();
}

}  // namespace vq
