/*
 * Registers the components of the player's animal with the engine, so a new one has to be added to
 * this list.
 */
#include "engine/content/registry.h"
#include "game/gameplay/animal/fly.h"
#include "game/gameplay/animal/hold_player.h"
#include "game/gameplay/animal/player_animal_input.h"
#include "game/gameplay/animal/rider_view.h"
#include "game/gameplay/animal/swim.h"

namespace vq {

void RegisterPlayerAnimalTypes() {
    RegisterTypes<Fly, Swim, PlayerAnimalInput, RiderView, HoldPlayer>();
}

}  // namespace vq
