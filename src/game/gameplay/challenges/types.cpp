/*
 * Registers the component types of the challenges and of the paths, herds and floating objects
 * around them. RegisterChallengeTypes does so in two batches: markers and herd animals first, then
 * the challenges with their UI, trigger relay, lava and buoyancy.
 */
#include "engine/content/registry.h"
#include "game/gameplay/challenges/challange_ui.h"
#include "game/gameplay/challenges/horse_race_challenge.h"
#include "game/gameplay/challenges/lava_controller.h"
#include "game/gameplay/challenges/player_trigger.h"
#include "game/gameplay/challenges/rescue_challenge.h"
#include "game/gameplay/challenges/transport_challenge.h"
#include "game/gameplay/challenges/waypoint_challenge.h"
#include "game/gameplay/floating/buoyancy.h"
#include "game/gameplay/herds/ai_animal_input.h"
#include "game/gameplay/paths/markers.h"

namespace vq {

void RegisterChallengeTypes() {
    RegisterTypes<Waypoints, VisualTarget, KeepPos, AIAnimalInput, AIAnimalHerd>();
    RegisterTypes<Challenge, ChallangeUI, HorseRaceChallenge, RescueChallenge, TransportChallenge, WaypointChallenge,
                  PlayerTrigger, LavaController, Buoyancy>();
}

}  // namespace vq
