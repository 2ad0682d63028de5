#pragma once

#include "engine/render/compute_shader.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "game/world/verlet/gpu_verlet_simulator.h"

namespace vq {

/// Nodes and edges that are simulated on the GPU and drawn straight from its buffers.
class GPUDemoBase : public Component {
public:
    std::shared_ptr<ComputeShader> compute;
    std::shared_ptr<Material> nodeMaterial;
    std::shared_ptr<Material> edgeMaterial;
    std::shared_ptr<Mesh> nodeMesh;
    bool drawNode = false;
    bool drawEdge = true;
    int nodesCount = 128;
    float edgeLength = 0.1f;
    int iterations = 8;  ///< Passes of the solver in each frame.
    float decay = 1;     ///< The share of its velocity that a step leaves a node.
    Vec3 gravity{0, -1, 0};
    COMPONENT(GPUDemoBase, compute, nodeMaterial, edgeMaterial, nodeMesh, drawNode, drawEdge, nodesCount, edgeLength,
              iterations, decay, gravity);

    int edgesCount = 0;
    std::optional<GPUVerletSimulator> simulator;

protected:
    void Begin(const std::vector<GPUNode>& nodes, const std::vector<GPUEdge>& edges);
    void OnFrame() override;

private:
    void Draw(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
              const std::shared_ptr<GpuBuffer>& arguments);

    std::shared_ptr<Mesh> edgeMesh;
    std::shared_ptr<GpuBuffer> drawNodeArgsBuffer;
    std::shared_ptr<GpuBuffer> drawEdgeArgsBuffer;
};

/// Hangs from the mouse.
class GPUChainDemo : public GPUDemoBase {
public:
    COMPONENT(GPUChainDemo);

private:
    void OnSceneStart() override;
    void OnFrame() override;
};

/// Hangs from its top row, in a gusty wind.
class GPUClothDemo : public GPUDemoBase {
public:
    int rows = 128;
    int columns = 64;
    float windSpeed = 0.5f;
    float windIntensity = 0.5f;
    COMPONENT(GPUClothDemo, rows, columns, windSpeed, windIntensity);

private:
    void OnSceneStart() override;
    void OnFrame() override;

    double startTime_ = 0;
};

}  // namespace vq
