#pragma once

#include "kits/animal/animal_controller.h"
#include "support/game.h"

namespace vq {

/// Adds the player's horse, facing +z.
inline AnimalController& AddHorse(Game& game, Vec3 position = {}) {
    auto& horse = game.Add("[{from: animals/horse}]").Require<AnimalController>();
    horse.Teleport(position);
    game.Step(2);
    return horse;
}

/// The same, steered by code and not by keys.
inline AnimalController& AddDrivenHorse(Game& game, Vec3 position = {}) {
    auto& horse = game.Add("[{from: animals/horse, remove: PlayerAnimalInput}]").Require<AnimalController>();
    horse.Teleport(position);
    game.Step(2);
    return horse;
}

}  // namespace vq
