/*
 * Registers firbas, the platform folder's component, with the engine.
 */
#include "engine/content/registry.h"
#include "game/platform/firbas.h"

namespace vq {

void RegisterPlatformTypes() {
    RegisterTypes<firbas>();
}

}  // namespace vq
