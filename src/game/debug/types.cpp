/*
 * Hands every component of the debug headers included here to the content registry, the ones that
 * do nothing too, since scenes may carry them.
 */
#include "engine/content/registry.h"
#include "game/debug/frame_tools.h"
#include "game/debug/look_tools.h"
#include "game/debug/markers.h"
#include "game/debug/rayc.h"

namespace vq {

void RegisterDebugTypes() {
    RegisterTypes<FPS, ApplicationFPS60, UIKeys, FlowerBloom, MoveCamera, RotateLight, rayc>();
    RegisterTypes<pos, GreetingStub, AnimEvent, HorseConfig, MapPenet, RenderOverride, enabledepth, fixshit>();
}

}  // namespace vq
