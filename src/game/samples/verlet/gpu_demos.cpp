/*
 * Runs the chain and cloth demos in compute shaders. Each OnSceneStart builds nodes and edges on
 * the CPU and hands them to Begin, which creates the simulator, the line mesh and the draw
 * arguments. From then on OnFrame steps, solves and queues draws that read the simulator's
 * buffers, and the derived demos add their own input after it.
 */
#include "game/samples/verlet/gpu_demos.h"

#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/render/render_pipeline.h"
#include "game/samples/verlet/sample_shapes.h"

namespace vq {

void GPUDemoBase::Begin(const std::vector<GPUNode>& nodes, const std::vector<GPUEdge>& edges) {
    // Replaces the configured count with the real one, which for a cloth of 128 × 64 is 8192.
    nodesCount = int(nodes.size());
    edgesCount = int(edges.size());
    simulator.emplace(nodes, edges);
    // One line serves for all edges: it is drawn once per edge, and its uv tells the two ends
    // apart.
    edgeMesh = std::make_shared<Mesh>(
        MeshData{.positions = {Vec3(0), kUp}, .uvs = {{0, 0}, {0, 1}}, .indices = {0, 1}, .topology = Topology::Lines});
    drawNodeArgsBuffer = GpuBuffer::ArgumentsFor(nodeMesh->Data().SubmeshAt(0), nodesCount);
    drawEdgeArgsBuffer = GpuBuffer::ArgumentsFor(edgeMesh->Data().SubmeshAt(0), edgesCount);
}

void GPUDemoBase::OnFrame() {
    simulator->Gravity(*compute, gravity, Time::Delta());
    simulator->Step(*compute, decay);
    for (int pass = 0; pass < iterations; ++pass) simulator->Solve(*compute);
    if (drawNode) Draw(nodeMesh, nodeMaterial, drawNodeArgsBuffer);
    if (drawEdge) Draw(edgeMesh, edgeMaterial, drawEdgeArgsBuffer);
}

void GPUDemoBase::Draw(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                       const std::shared_ptr<GpuBuffer>& arguments) {
    material->Set("_Nodes", simulator->NodeBuffer());
    material->Set("_Edges", simulator->EdgeBuffer());
    material->Set("_World2Local", Object().WorldToLocal());
    material->Set("_Local2World", Object().LocalToWorld());
    RenderPipeline::Queue({mesh, material, Bounds::Around(Vec3(0), Vec3(100)), arguments});
}

void GPUChainDemo::OnSceneStart() {
    std::vector<GPUNode> nodes;
    std::vector<GPUEdge> edges;
    for (int i = 0; i < nodesCount; ++i) {
        // The sideways scatter puts neighbours at least `edgeLength` apart, so the solver draws
        // them together at first.
        const Vec3 place{Random::Shared().Value() - 0.5f, edgeLength * float(i), Random::Shared().Value() - 0.5f};
        nodes.push_back({place, place, 1, 0});
        if (i > 0) edges.emplace_back(i - 1, i, edgeLength);
    }
    Begin(nodes, edges);
}

void GPUChainDemo::OnFrame() {
    GPUDemoBase::OnFrame();
    // Comes after the solver's passes, so that they cannot shift node 0 from the mouse in this
    // frame.
    simulator->FixOne(*compute, 0, PointUnderMouse(10));
}

void GPUClothDemo::OnSceneStart() {
    std::vector<GPUNode> nodes;
    for (int i = 0; i < rows * columns; ++i) {
        const Vec3 place = ClothPlace(i, columns) * edgeLength;
        // The last value is set for the first `columns` nodes, the row that the cloth hangs from.
        nodes.push_back({place, place, 1, i < columns});
    }
    std::vector<GPUEdge> edges;
    ForEachClothEdge(rows, columns, [&](int a, int b) { edges.emplace_back(a, b, edgeLength); });
    // Has to match the `columns` given to ForEachClothEdge, as the kernel finds edges by that
    // numbering.
    compute->Set("_Columns", columns);
    Begin(nodes, edges);
    startTime_ = Time::Now();
}

void GPUClothDemo::OnFrame() {
    GPUDemoBase::OnFrame();
    // Takes effect in the next frame's step, and replaces only z, so the downward pull stays as
    // configured.
    gravity.z = PerlinNoise(float(Time::Now() - startTime_) * windSpeed, 0) * windIntensity;
}

}  // namespace vq
