#include "engine/content/registry.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/economy/local/g_item.h"
#include "game/shell/assets/anim_sound.h"
#include "game/shell/assets/asset_manager.h"
#include "game/shell/cameras/cam_cont.h"
#include "game/shell/cameras/new_camera.h"
#include "game/shell/game_manager.h"
#include "game/shell/input/cross_input.h"
#include "game/shell/navigation/navigation_manager.h"

namespace vq {

void RegisterShellTypes() {
    RegisterTypes<GameManager, GItem, GPref, AssetManager, AnimSound>();
    RegisterTypes<NavigationManager, NavigationObject>();
    RegisterTypes<CrossInput>();
    RegisterTypes<CamCont, NewCamera, NewCameraSettings>();
}

}  // namespace vq
