/*
 * Makes the spline and its extruder known to the registry.
 */
#include "engine/content/registry.h"
#include "kits/spline/spline_extruder.h"

namespace vq {

void RegisterSplineTypes() {
    RegisterTypes<Spline, SplineExtruder>();
}

}  // namespace vq
