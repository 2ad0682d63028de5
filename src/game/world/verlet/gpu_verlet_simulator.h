#pragma once

#include "engine/render/compute_shader.h"
#include "engine/render/gpu_buffer.h"
#include "game/world/verlet/gpu_records.h"

namespace vq {

/// Runs a kernel with a thread for each of `items`. There is always a group too many, so the kernel checks its id.
void DispatchOver(ComputeShader& compute, std::string_view kernel, int items);

/// Nodes and the edges between them, kept and advanced on the GPU by kernels such as those of `verlet/simulation`.
class GPUVerletSimulator {
public:
    /// `Node` is `GPUNode`, or `LeaveNode` for kernels that expect it.
    template <class Node>
    GPUVerletSimulator(const std::vector<Node>& nodes, const std::vector<GPUEdge>& edges)
        : nodeBufferRead_(GpuBuffer::From(nodes)),
          nodeBufferWrite_(GpuBuffer::From(nodes)),
          edgeBuffer_(GpuBuffer::From(edges)),
          nodesCount_(int(nodes.size())),
          edgesCount_(int(edges.size())) {}

    /// The current nodes. Each `Solve` makes that the other of two buffers, so bind it anew afterwards.
    const std::shared_ptr<GpuBuffer>& NodeBuffer() const { return nodeBufferRead_; }
    const std::shared_ptr<GpuBuffer>& EdgeBuffer() const { return edgeBuffer_; }

    /// Carries each node on by `decay` times its last movement.
    void Step(ComputeShader& compute, float decay);
    /// Moves each node part of the way towards the lengths of its edges.
    void Solve(ComputeShader& compute);
    void FixOne(ComputeShader& compute, int id, Vec3 point);
    void Gravity(ComputeShader& compute, Vec3 gravity, float dt);

    /// Lets the buffers go ahead of the destructor. Nothing else may be called afterwards.
    void Dispose();

    static void ReleaseBuffer(std::shared_ptr<GpuBuffer>& buffer) { buffer.reset(); }
    static void SwapBuffer(std::shared_ptr<GpuBuffer>& a, std::shared_ptr<GpuBuffer>& b) { a.swap(b); }

private:
    std::shared_ptr<GpuBuffer> nodeBufferRead_;
    std::shared_ptr<GpuBuffer> nodeBufferWrite_;
    std::shared_ptr<GpuBuffer> edgeBuffer_;
    int nodesCount_;
    int edgesCount_;
};

}  // namespace vq
