/*
 * Passes the types for ambience, snow, effects, level of detail and splines to `RegisterTypes`, in
 * five calls.
 */
#include "engine/content/registry.h"
#include "game/world/ambience/audio_manager.h"
#include "game/world/ambience/follow_forward.h"
#include "game/world/ambience/pet.h"
#include "game/world/ambience/sky_time_save.h"
#include "game/world/ambience/small_animal.h"
#include "game/world/ambience/start_event.h"
#include "game/world/effects/animal_effects.h"
#include "game/world/effects/copy_mesh.h"
#include "game/world/effects/prop_effects.h"
#include "game/world/lod/building_visibility.h"
#include "game/world/snow/dragon_skid.h"
#include "game/world/snow/skidmarks.h"
#include "game/world/snow/splat_pos.h"
#include "game/world/splines/spline_tools.h"

namespace vq {

void RegisterAmbienceTypes() {
    // The groups are loose: `SplineRef` stands here with the snow types, while `SplineFollow`,
    // `SplineScale` and `SplineTilt` are in the last call. Look through the whole function before
    // adding a name.
    RegisterTypes<SplatPOs, VcamSnowRadius, Skidmarks, SplineRef, DragonSkid>();
    // `SmallAnimalSpawner` has no behaviour, but it stays listed because scenes may carry it.
    RegisterTypes<SkyTimeSave, AudioManager, FollowForward, SmallAnimal, SmallAnimalSpawner, Pet, StartEvent>();
    RegisterTypes<ClothAnim, AnimOffset, ClawAnim, HorseRndAction, ParticleBehav, CopyMesh>();
    RegisterTypes<BasicRope, FixedTimeParticleSystem, FireMovement, RaycastTransform>();
    RegisterTypes<BoxOcculusion, MakeLod, SplineFollow, SplineScale, SplineTilt>();
}

}  // namespace vq
