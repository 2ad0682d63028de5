/*
 * Plants a field of kelp, moves it and hands it on to be drawn. OnSceneStart checks the settings
 * and works out where strands may stand; the costly Build waits until the main camera comes within
 * reach. From then on AdvanceFor steps the strands, then the leaves that hang on them, and queues
 * their draws. The nodes live in GPU buffers, in the field's local space. Strands and leaves share
 * the Verlet and ocean kernels, so inputs are bound again before they are dispatched.
 */
#include "game/world/kelp/tentacles.h"

#include "base/error.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "kits/ocean/ocean.h"

namespace vq {
namespace {

// The same pair gives the same number again, so LaidOut aims a node at one spot both in
// OnSceneStart and in Build.
float Hash(float x, float y) {
    return Repeat(std::sin(12.9898f * x + 78.233f * y) * 43758.5453f, 1);
}

/// Metres by which a root may stand aside from where it was aimed: the radius of the ball cast down to find the ground.
constexpr float kRootRadius = 1;

// A chain of n nodes gets n - 1 edges, and none leads into the next chain: with 32 divisions,
// chain 1 owns nodes 32 to 63 and its last edge joins 62 and 63.
void AddChain(std::vector<GPUEdge>& edges, int chain, int divisions, float restLength) {
    for (int node = chain * divisions; node < (chain + 1) * divisions - 1; ++node)
        edges.emplace_back(node, node + 1, restLength);
}

}  // namespace

void Tentacles::Chains::BindTo(PropertyBlock& reader) const {
    reader.Set("_Nodes", simulator->NodeBuffer());
    reader.Set("_NodesCount", NodeCount());
    reader.Set("_Edges", simulator->EdgeBuffer());
    reader.Set("_EdgesCount", simulator->EdgeBuffer()->Count());
    reader.Set("_TentaclesCount", count);
    reader.Set("_InvTentaclesCount", 1.0f / count);
    reader.Set("_DivisionsCount", divisions);
    reader.Set("_InvDivisionsCount", 1.0f / divisions);
}

void Tentacles::OnEnable() {
    Listen(RenderPipeline::cameraBegins, &Tentacles::AdvanceFor);
}

void Tentacles::OnSceneStart() {
    if (!verletCompute || !tentacleCompute || !leavecompute || !OceanFlowCompute)
        throw InputError("{}: kelp needs its four sets of kernels", Object().FullName());
    // A chain of one node would have no edge, and BindTo takes the reciprocal of both counts.
    if (std::min(tentaclesCount, leaveperobjectcount) < 1 || std::min(divisionsCount, leavedivcount) < 2)
        throw InputError("{}: kelp needs a strand and a leaf, of two nodes or more", Object().FullName());
    restLengths_.clear();
    for (int strand = 0; strand < tentaclesCount; ++strand)
        restLengths_.push_back(edgeLength + Random::Shared().Value() * rndsize);
    aimed_ = {};
    // Takes in every node and not just the roots, because PlaceNode casts for each node at its own
    // x and z.
    for (int node = 0; node < tentaclesCount * divisionsCount; ++node) {
        const Vec3 aim = Object().Position() + LaidOut(node);
        aimed_.Enclose({aim.x, Object().Position().y, aim.z});
    }
    aimed_ = aimed_.Grown(kRootRadius);
    if (const Camera* camera = Camera::Main(); camera && MayReach(camera->Object().Position())) Build();
}

// Compares level distances only, because the ground's height is not known before Build. A false
// answer rules the strands out; a true one may still fail the test against `planted_` in
// AdvanceFor.
bool Tentacles::MayReach(Vec3 eye) const {
    // Below or above, the strands are no nearer than they are across.
    const Vec3 closest = aimed_.ClosestPoint({eye.x, Object().Position().y, eye.z});
    return Distance(Vec2(closest.x, closest.z), Vec2(eye.x, eye.z)) <= Reach();
}

// The order matters: the leaf kernels read the strands' buffers, and BuildDraws sizes its lists by
// both sets of chains. Once `leaves.simulator` exists, AdvanceFor takes the field as built.
void Tentacles::Build() {
    BuildStrands();
    buildleaves();
    BuildDraws();
    tentacleCompute->Set("_LocalSeaLevel", LocalSeaLevel());
    RunInit(SetupKernel(), strands, edgeLength);
    RunInit(SetupLeaveKernel(), leaves, leaveEdgeLength);
}

void Tentacles::BuildStrands() {
    std::vector<GPUNode> nodes;
    std::vector<GPUEdge> edges;
    for (int strand = 0; strand < tentaclesCount; ++strand) {
        const float restLength = restLengths_[strand];
        AddChain(edges, strand, divisionsCount, restLength);
        for (int k = 0; k < divisionsCount; ++k) {
            // The size before the push is the node's own index: strand 2, node 5 of 32 gives 69.
            nodes.push_back({.position = PlaceNode(int(nodes.size()), restLength)});
            planted_.Enclose(Object().Position() + nodes.back().position);
        }
    }
    strands = {GPUVerletSimulator(nodes, edges), tentaclesCount, divisionsCount};
}

// `u` is the strand's number plus the share of the way along it, so a strand's nodes are aimed
// along a line in z. With 32 divisions and a max of x 8 and z 3, index 80 is strand 2, node 16: u
// is 2.5, x about 0.94 and z 7.5, each shifted by up to 0.05. The height is drawn once for each
// strand, from a hash of its number, and then rises by `edgeLength` a node. Max x is a divisor and
// must not be zero.
Vec3 Tentacles::LaidOut(int index) const {
    const int strand = index / divisionsCount, k = index % divisionsCount;
    const float u = float(index) / float(divisionsCount);
    const Vec3 most = bounds.Max();
    return {(Hash(u, 33.7f) - 0.5f) * 0.1f + u / most.x * most.z,
            Lerp(bounds.Min().y, most.y, Hash(float(strand) / tentaclesCount, 7.12f)) + edgeLength * k,
            (Hash(u, 7.3f) - 0.5f) * 0.1f + std::fmod(u, most.x) * most.z};
}

Vec3 Tentacles::PlaceNode(int index, float restLength) const {
    const int k = index % divisionsCount;
    const Vec3 laidOut = LaidOut(index);
    const Vec3 origin = Object().Position();
    // Starts 100 m above the aimed spot, so that ground somewhat higher than the field is still
    // found. A hit replaces the aimed height: with a rest length of 0.75, node 4 stands 3 m above
    // the point hit. A miss keeps the node where it was laid out, spaced by the common
    // `edgeLength`.
    const auto hit =
        Physics::SphereCast({origin + laidOut + kUp * 100.0f, kDown}, kRootRadius, 50000, {.layers = hitlayer});
    return hit ? hit->point - origin + kUp * (k * restLength) : laidOut;
}

void Tentacles::buildleaves() {
    const int count = tentaclesCount * leaveperobjectcount;
    std::vector<GPUEdge> edges;
    for (int leaf = 0; leaf < count; ++leaf) AddChain(edges, leaf, leavedivcount, leaveEdgeLength);
    // The nodes are made without positions here; Build runs the leaf kernels' Init over them
    // afterwards.
    leaves = {GPUVerletSimulator(std::vector<GPUNode>(count * leavedivcount), edges), count, leavedivcount};
    leavebuffer_ = std::make_shared<GpuBuffer>(leaves.NodeCount(), sizeof(LeaveNode));
}

void Tentacles::RunInit(ComputeShader& kernels, const Chains& chains, float restLength) {
    kernels.Set("_EdgeLength", restLength);
    kernels.Set("_BoundsMin", bounds.Min());
    kernels.Set("_BoundsMax", bounds.Max());
    DispatchOver(kernels, "Init", chains.NodeCount());
}

ComputeShader& Tentacles::SetupKernel() {
    strands.BindTo(*tentacleCompute);
    return *tentacleCompute;
}

// Needs the strands to be built, since it hands their nodes and edges to the leaf kernels as well
// as the leaves' own.
ComputeShader& Tentacles::SetupLeaveKernel() {
    ComputeShader& kernels = *leavecompute;
    leaves.BindTo(kernels);
    kernels.Set("_Kelps", strands.simulator->NodeBuffer());
    kernels.Set("_KelpEdges", strands.simulator->EdgeBuffer());
    kernels.Set("_KelpsCount", strands.NodeCount());
    kernels.Set("_Leaves", leavebuffer_);
    kernels.Set("_invleaveper", 1.0f / leaveperobjectcount);
    kernels.Set("_divperkelp", float(strands.divisions));
    kernels.Set("_invdivperkelp", 1.0f / strands.divisions);
    return kernels;
}

void Tentacles::AdvanceFor(Camera& camera) {
    // The event comes for other cameras too; letting them through would step the simulation more
    // than once a frame.
    if (&camera != Camera::Main()) return;
    const SceneObject& eye = camera.Object();
    if (!leaves.simulator) {
        if (!MayReach(eye.Position())) return;
        Build();
    }
    // The closer test, against the places really found and with height counted. Beyond reach the
    // field is neither stepped nor drawn, and goes on later from the nodes as they were left.
    if (Distance(planted_.ClosestPoint(eye.Position()), eye.Position()) > Reach()) return;
    // A Verlet step knows no time, and would move on in a pause.
    if (Time::Delta() > 0) {
        SimulateStrands();
        SimulateLeaves();
    }
    RenderTentacles(eye);
    RenderTips(eye);
}

void Tentacles::SimulateStrands() {
    ComputeShader& kernels = SetupKernel();
    kernels.Set("_DT", Time::Delta());
    kernels.Set("_Time", float(Time::Now()));
    kernels.Set("_FlowScale", flowScale);
    kernels.Set("_FlowIntensity", flowIntensity);
    // The floor applies only here: an `edgeLength` of 0.05 arrives as 0.1, while RunInit passes it
    // unchanged.
    kernels.Set("_EdgeLength", std::max(edgeLength, 0.1f));

    strands.simulator->Step(*verletCompute, decay);
    // Each dispatch covers what its kernel works on: whole strands here, single nodes for Flow and
    // Decay, edges for Relax. Repeating Solve lets each pass start from the corrections of the
    // last.
    for (int i = 0; i < iterations; ++i) DispatchOver(kernels, "Solve", strands.count);
    strands.simulator->Gravity(*verletCompute, gravity, Time::Delta());
    DispatchOver(kernels, "Flow", strands.NodeCount());
    FlowOcean(strands);
    DispatchOver(kernels, "Relax", strands.simulator->EdgeBuffer()->Count());
    DispatchOver(kernels, "Decay", strands.NodeCount());

    // Balls push last, so that no later kernel of this step draws the strands back into them.
    if (target) Collide(target->Position(), collisiondistance);
    for (const SceneObject* other : collision) {
        if (other) Collide(other->Position(), othersize);
    }
    for (const GPUCollider* ball : colliders) {
        if (ball) Collide(ball->Object().Position(), ball->radius);
    }
}

void Tentacles::SimulateLeaves() {
    ComputeShader& kernels = SetupLeaveKernel();
    kernels.Set("_DT", Time::Delta());
    // Runs after SimulateStrands, so the leaves are connected to the strands' newest nodes and not
    // to those of the step before.
    DispatchOver(kernels, "ConnectLeave", leaves.NodeCount());
    leaves.simulator->Step(*verletCompute, decay);
    for (int i = 0; i < iterations; ++i) DispatchOver(kernels, "Solve", leaves.count);
    FlowOcean(leaves);
    if (target) CollideLeave(target->Position(), collisiondistance);
}

void Tentacles::FlowOcean(const Chains& chains) {
    Ocean* ocean = Ocean::Current();
    // Without an ocean in the scene this push is simply left out, and the rest of the step goes
    // on.
    if (!ocean) return;
    ComputeShader& kernels = *OceanFlowCompute;
    kernels.Set("_LocalToWorld", Object().LocalToWorld());
    kernels.Set("_WorldToLocal", Object().WorldToLocal());
    kernels.Set("_DT", Time::Delta());
    chains.BindTo(kernels);
    ocean->BindWaveData(kernels);
    DispatchOver(kernels, "Flow", chains.NodeCount());
}

void Tentacles::PushOut(ComputeShader& kernels, const Chains& chains, Vec3 position, float size) {
    kernels.Set("_LocalSeaLevel", LocalSeaLevel());
    // The centre is turned into local space but the size is passed as it is, which holds only
    // while the object is not scaled.
    kernels.Set("_CPoint", Object().PointToLocal(position));
    kernels.Set("_ColliderSize", size);
    DispatchOver(kernels, "Collision", chains.NodeCount());
}

void Tentacles::React(float t) {
    // A call before the field is built is dropped, not kept for later.
    if (!strands.simulator) return;
    SetupKernel().Set("_Time", t);
    DispatchOver(*tentacleCompute, "React", strands.count);
}

void Tentacles::Touch(Vec2 screen, float depth) {
    const Camera* camera = Camera::Main();
    if (!camera || !strands.simulator) return;
    const Mat4 toClip = camera->ViewProjection() * Object().LocalToWorld();
    // `depth` counts from the near plane: a near plane at 0.3 and a depth of 5 ask for the point
    // at 5.3.
    const Vec3 point = camera->ScreenToWorld({screen, camera->nearPlane + depth});
    const Vec4 clip = toClip * Vec4(Object().PointToLocal(point), 1);
    ComputeShader& kernels = SetupKernel();
    kernels.Set("_MVP", toClip);
    kernels.Set("_Point", Vec2(clip) / clip.z);
    kernels.Set("_Distance", 0.1f);
    DispatchOver(kernels, "Touch", strands.count);
}

}  // namespace vq
