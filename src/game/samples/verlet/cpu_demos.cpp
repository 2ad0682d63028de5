/*
 * Runs the chain and cloth demos on a CPU simulator. Each demo lays out its nodes, passes them to
 * Begin and then joins them; after that the shared OnFrame simulates and moves the beads, and
 * lines are drawn as each camera ends.
 */
#include "game/samples/verlet/cpu_demos.h"

#include "engine/render/render_pipeline.h"
#include "game/samples/verlet/sample_shapes.h"

namespace vq {

void CPUDemoBase::Begin(std::vector<Node> nodes, size_t dragged, float depth) {
    // Has to precede the move below, which empties `nodes`. Bead i belongs to node i from here on.
    for (const Node& node : nodes) debuggers.push_back(&Instantiate(*bead, node.position, kIdentity, &Object()));
    simulator.emplace(std::move(nodes));
    dragged_ = dragged;
    dragDepth_ = depth;
}

void CPUDemoBase::OnEnable() {
    Listen(RenderPipeline::cameraEnds, [this] {
        if (simulator) RenderConnection(simulator->particles(), kWhite);
    });
}

void CPUDemoBase::OnFrame() {
    const std::span<Node> nodes = simulator->particles();
    if (useGravity) {
        // Velocity is the distance from `prev`, so this shift also carries into later steps.
        for (Node& node : nodes) node.position += kDown * gravity * Time::Delta();
    }
    simulator->Simulate(iterations, Time::Delta());
    // Set after the solver, whose corrections would otherwise pull the node off the mouse.
    control->SetPosition(nodes[dragged_].position = PointUnderMouse(dragDepth_));
    for (size_t i = 0; i < nodes.size(); ++i) debuggers[i]->SetPosition(nodes[i].position);
}

void CPUDemoBase::RenderConnection(std::span<const Node> particles, Color colour) {
    for (const Node& node : particles) {
        for (const Edge* edge : node.Connection()) lines_.Add(node.position, edge->Other(node).position, colour);
    }
    lines_.Flush();
}

void ChainDemo::OnSceneStart() {
    std::vector<Node> nodes;
    for (int i = 0; i < count; ++i) nodes.emplace_back(kRight * float(i));
    Begin(std::move(nodes), 0, 20);
    for (int i = 1; i < count; ++i) simulator->Join(i - 1, i);
}

void ClothDemo::OnSceneStart() {
    std::vector<Node> nodes;
    for (int i = 0; i < count * count; ++i) nodes.emplace_back(ClothPlace(i, count));
    // The middle of the first row: with a side of 20 this is node 10, at x = 0.
    Begin(std::move(nodes), count / 2, 30);
    ForEachClothEdge(count, count, [this](int a, int b) { simulator->Join(a, b); });
}

}  // namespace vq
