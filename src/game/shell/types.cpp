/*
 * Passes the shell's types to `RegisterTypes` in five calls, grouped much as the headers are
 * sorted into folders: managers, navigation, interface widgets, input and cameras.
 */
#include "engine/content/registry.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "game/shell/assets/anim_sound.h"
#include "game/shell/assets/asset_manager.h"
#include "game/shell/cameras/cam_cont.h"
#include "game/shell/cameras/new_camera.h"
#include "game/shell/g_pref.h"
#include "game/shell/game_manager.h"
#include "game/shell/input/cross_controls.h"
#include "game/shell/input/key_click.h"
#include "game/shell/input/orbit_helper.h"
#include "game/shell/input/touch_input.h"
#include "game/shell/navigation/click_bridges.h"
#include "game/shell/navigation/d_button.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/navigation/quit_button.h"
#include "game/shell/registry/ggui_buttons.h"
#include "game/shell/registry/ggui_displays.h"

namespace vq {

// The types are named as template arguments, so a type that joins a list needs its header included
// above as well. The calls pass no values, so nothing but a type's presence is decided here; its
// fields and operations are declared with the type itself.
void RegisterShellTypes() {
    RegisterTypes<GameManager, GPref, AssetManager, AnimSound>();
    RegisterTypes<NavigationManager, NavigationObject, DButton, OpenURL, QuitButton>();
    RegisterTypes<GGUI_Button, GGUI_DButton, GGUI_Switch, GGUI_Bar, GGUI_Text, GGUI_RText>();
    RegisterTypes<CrossInput, CrossAxis, CrossButton, CrossSwitch, TouchInput, OrbitHelper, KeyClick>();
    RegisterTypes<CamCont, NewCamera, NewCameraSettings>();
}

}  // namespace vq
