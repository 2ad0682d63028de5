/*
 * Draws what the simulation has moved, through one indirect draw each for strands, leaves and leaf
 * shadows. For each, a culling kernel appends the chosen chains to a list, whose counter becomes
 * the draw's instance count before the draw is queued. BuildDraws must have run first, and it
 * needs both sets of chains.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_pipeline.h"
#include "game/world/kelp/kelp_meshes.h"
#include "game/world/kelp/tentacles.h"

namespace vq {
namespace {

Tentacles::Batch MakeBatch(const Tentacles::Chains& chains, const std::shared_ptr<Mesh>& mesh,
                           const std::shared_ptr<Material>& material, ShadowCasting casting) {
    // The list has room for an entry per node, 2048 for 64 strands of 32, though culling runs over
    // chains. `chains.count` is only a first instance count, which Draw overwrites. A batch that
    // casts shadows receives none.
    return {std::make_shared<GpuBuffer>(chains.NodeCount(), sizeof(uint32_t), GpuBuffer::Kind::Append),
            {.mesh = mesh,
             .material = material,
             .bounds = {},
             .arguments = GpuBuffer::ArgumentsFor(mesh->Data().SubmeshAt(0), chains.count),
             .properties = std::make_shared<PropertyBlock>(),
             .castShadows = casting,
             .receiveShadows = casting == ShadowCasting::Off}};
}

}  // namespace

void Tentacles::BuildDraws() {
    const auto tube = BuildTentacleMesh(divisionsCount, radialSegments);
    const auto leaf = kelpmesh ? kelpmesh : BuildLeaveMesh(leavedivcount, LeaveradialSegments, leaveshape);
    strandBatch = MakeBatch(strands, tube, tentacleMaterial, ShadowCasting::Off);
    leafBatch = MakeBatch(leaves, leaf, tipMaterial, ShadowCasting::Off);
    leafShadowBatch = MakeBatch(leaves, leaf, tipshadow, ShadowCasting::Only);
    if (MeshRenderer* holder = GetComponent<MeshRenderer>()) holder->mesh = leaf;
}

// A `maxdistance` of 100 at a LOD bias of 0.5 gives 50 m. Building, resting and culling all
// measure by this, so a change of quality moves them together.
float Tentacles::Reach() const {
    return maxdistance * Quality::Current().lodBias;
}

void Tentacles::RenderTentacles(const SceneObject& eye) {
    Cull(SetupKernel(), strands, strandBatch, eye);
    Draw(strandBatch, strands, radialSegments, eye);
}

void Tentacles::RenderTips(const SceneObject& eye) {
    ComputeShader& kernels = SetupLeaveKernel();
    // One run of the Culling kernel serves both leaf lists, so the shadow list must be emptied and
    // bound before Cull, which empties only the list of its own batch.
    if (shadows) leafShadowBatch.visible->ResetCounter();
    kernels.Set("VisibleShadowNode", leafShadowBatch.visible);
    Cull(kernels, leaves, leafBatch, eye);
    if (shadows) Draw(leafShadowBatch, leaves, LeaveradialSegments, eye);
    Draw(leafBatch, leaves, LeaveradialSegments, eye);
}

void Tentacles::Cull(ComputeShader& kernels, const Chains& chains, const Batch& batch, const SceneObject& eye) {
    // Without this the kernel would append to the chains chosen last time, and the count would
    // keep growing.
    batch.visible->ResetCounter();
    kernels.Set("VisibleBufferNode", batch.visible);
    kernels.Set("_maxdist", Reach());
    // The camera goes into the field's space because the nodes are stored there.
    kernels.Set("_campos", Object().PointToLocal(eye.Position()));
    kernels.Set("_camfrw", Object().DirectionToLocal(controlcull ? controlcull->Forward() : eye.Forward()));
    DispatchOver(kernels, "Culling", chains.count);
}

void Tentacles::Draw(Batch& batch, const Chains& chains, int segments, const SceneObject& eye) {
    QueuedDraw& draw = batch.draw;
    const bool isShadow = draw.castShadows == ShadowCasting::Only;
    // Has to follow Cull, which settles the count, and come before the stereo kernel, which works
    // on these same arguments. Shadows skip that kernel.
    batch.visible->CopyCounterTo(*draw.arguments);
    if (stereo && computeinstancecount && !isShadow) {
        const int kernel = computeinstancecount->FindKernel("CSMain");
        const auto [x, y, z] = computeinstancecount->GroupSize(kernel);
        computeinstancecount->Set("_Nodes", draw.arguments);
        computeinstancecount->Dispatch(kernel, x, y, z);
    }

    // A block of the draw's own, so that fields can share their materials.
    PropertyBlock& values = *draw.properties;
    chains.BindTo(values);
    values.Set("_World2Local", Object().WorldToLocal());
    values.Set("_Local2World", Object().LocalToWorld());
    values.Set("_Nodesindices", batch.visible);
    values.Set("_InvTubularCount", 1.0f / chains.divisions);
    values.Set("_InvRadialsCount", 1.0f / segments);
    values.Set("_LocalCameraDirection", Object().DirectionToLocal(eye.Forward()));
    values.Set("_maxdist", Reach());
    // A fixed box around the field's place, not one measured from the strands; the shadows' is
    // twice the size.
    draw.bounds = Bounds::Around(Object().Position(), Vec3(isShadow ? 1000 : 500));
    RenderPipeline::Queue(draw);
}

}  // namespace vq
