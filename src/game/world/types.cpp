#include "engine/content/registry.h"
#include "game/world/passes/ofscreen_pass.h"

namespace vq {

void RegisterWorldTypes() {
    RegisterTypes<OfscreenPass>();
}

}  // namespace vq
