/*
 * Registers the types of the world's render passes, grass, foliage, kelp and ocean with the
 * engine's content registry.
 */
#include "engine/content/registry.h"
#include "game/world/foliage/touch_bending.h"
#include "game/world/grass/displace_pos.h"
#include "game/world/grass/indirect_instance.h"
#include "game/world/grass/instanced_indirect_renderer.h"
#include "game/world/grass/meadow.h"
#include "game/world/kelp/player_attachment.h"
#include "game/world/kelp/tentacles.h"
#include "game/world/ocean/ocean_dyn_cont.h"
#include "game/world/passes/ofscreen_pass.h"
#include "game/world/passes/planar_reflection_renderer_feature.h"

namespace vq {

// `AnimalDisplace`, `touchBendingPlayerListener`, `GPUCollider` and `disablewater` have no include
// of their own name; they come in with the headers above.
void RegisterWorldTypes() {
    RegisterTypes<OfscreenPass, PlanarReflectionRendererFeature>();
    RegisterTypes<InstancedIndirectRenderer, IndirectInstance, Meadow, DisplacePos, AnimalDisplace>();
    RegisterTypes<TouchBending, touchBendingPlayerListener>();
    RegisterTypes<Tentacles, GPUCollider, PlayerAttachment, OceanDynCont, disablewater>();
}

}  // namespace vq
