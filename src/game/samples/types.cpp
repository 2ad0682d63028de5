/*
 * Registers the sample components, grouped by subject, so that one call covers them all.
 */
#include "engine/content/registry.h"
#include "game/samples/cameras/billboards.h"
#include "game/samples/cameras/off_screen_particle_camera.h"
#include "game/samples/cameras/render_hooks.h"
#include "game/samples/cameras/rendertarget.h"
#include "game/samples/curves/bezier_flight.h"
#include "game/samples/curves/lod_readout.h"
#include "game/samples/gallery/gallery_registry.h"
#include "game/samples/verlet/cpu_demos.h"
#include "game/samples/verlet/gpu_demos.h"

namespace vq {

// A new sample component needs its header included above and its name in one of these lists.
// CPUDemoBase and GPUDemoBase are left out, being present only through their derived demos.
void RegisterSampleTypes() {
    RegisterTypes<ChainDemo, ClothDemo, GPUChainDemo, GPUClothDemo>();
    RegisterTypes<rendertarget, OffScreenParticleCamera, ParticleRender>();
    RegisterTypes<GalleryRegistry, GalleryGate, BezierFlight, LodReadout>();
    RegisterTypes<CamCustLight, RenderWint, CamPosShader, ShaderPos, SimpleBillboard, testbillbo>();
}

}  // namespace vq
