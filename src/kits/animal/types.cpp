/*
 * Makes the kit's concrete types known to the content registry in one call; `SwimState` is absent
 * because its pure virtual functions keep it from being instantiated until a derived class fills
 * them in.
 */
#include "engine/content/registry.h"
#include "kits/animal/animal_animator.h"
#include "kits/animal/animal_event_listener.h"
#include "kits/animal/material_switcher.h"
#include "kits/animal/mesh_switcher.h"
#include "kits/animal/mount.h"
#include "kits/animal/roaming_area.h"
#include "kits/animal/states/fall_state.h"
#include "kits/animal/states/ground_states.h"
#include "kits/animal/wagon.h"

namespace vq {

void RegisterAnimalTypes() {
    RegisterTypes<AnimalController, AnimalAction, IdleState, LocomotionState, FallState, AnimalAnimator,
                  AnimalEventListener, RoamingArea, Mount, Wagon, MaterialSwitcher, MeshSwitcher>();
}

}  // namespace vq
