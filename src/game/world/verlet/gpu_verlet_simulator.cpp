/*
 * Binds the node and edge buffers to a compute shader and dispatches one kernel per method.
 * `Step`, `FixOne` and `Gravity` bind only the current node buffer, while `Solve` reads that one,
 * writes the other and swaps the two.
 */
#include "game/world/verlet/gpu_verlet_simulator.h"

namespace vq {

void DispatchOver(ComputeShader& compute, std::string_view kernel, int items) {
    const int index = compute.FindKernel(kernel);
    const auto [x, y, z] = compute.GroupSize(index);
    // The division rounds down, so the extra group covers the remainder: with 64 threads to a
    // group, 100 items take 2 groups, and so do 64.
    compute.Dispatch(index, items / x + 1, y, z);
}

void GPUVerletSimulator::Step(ComputeShader& compute, float decay) {
    compute.Set("_Nodes", nodeBufferRead_);
    compute.Set("_NodesCount", nodesCount_);
    compute.Set("_Decay", decay);
    DispatchOver(compute, "Step", nodesCount_);
}

void GPUVerletSimulator::Solve(ComputeShader& compute) {
    compute.Set("_NodesRead", nodeBufferRead_);
    compute.Set("_Nodes", nodeBufferWrite_);
    compute.Set("_NodesCount", nodesCount_);
    compute.Set("_Edges", edgeBuffer_);
    compute.Set("_EdgesCount", edgesCount_);
    DispatchOver(compute, "Solve", nodesCount_);
    // Makes the result current; without it the next kernel would start from the nodes as they were
    // before this pass.
    SwapBuffer(nodeBufferRead_, nodeBufferWrite_);
}

void GPUVerletSimulator::FixOne(ComputeShader& compute, int id, Vec3 point) {
    compute.Set("_Nodes", nodeBufferRead_);
    compute.Set("_FixedID", id);
    compute.Set("_FixedPoint", point);
    DispatchOver(compute, "FixOne", nodesCount_);
}

void GPUVerletSimulator::Gravity(ComputeShader& compute, Vec3 gravity, float dt) {
    compute.Set("_Nodes", nodeBufferRead_);
    compute.Set("_NodesCount", nodesCount_);
    compute.Set("_Gravity", gravity);
    compute.Set("_DT", dt);
    DispatchOver(compute, "Gravity", nodesCount_);
}

// Drops only this object's shares: a buffer lives on while a caller holds a copy of its pointer.
void GPUVerletSimulator::Dispose() {
    ReleaseBuffer(nodeBufferRead_);
    ReleaseBuffer(nodeBufferWrite_);
    ReleaseBuffer(edgeBuffer_);
}

}  // namespace vq
