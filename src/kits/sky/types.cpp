/*
 * Makes the sky, clock and weather components known to the registry.
 */
#include "engine/content/registry.h"
#include "kits/sky/sky.h"

namespace vq {

void RegisterSkyTypes() {
    RegisterTypes<Sky, SkyClock, Weather>();
}

}  // namespace vq
