#pragma once

#include "engine/math/color.h"
#include "engine/render/immediate_lines.h"
#include "engine/scene/component.h"
#include "game/samples/verlet/verlet_simulator.h"

namespace vq {

/// Nodes that hang from the mouse, simulated on the CPU and drawn as beads on lines.
class CPUDemoBase : public Component {
public:
    int count = 20;       ///< Nodes in the chain, or along a side of the cloth.
    int iterations = 12;  ///< Passes of the solver in each frame.
    bool useGravity = true;
    float gravity = 1;
    Ref<SceneObject> control;  ///< Is moved to the dragged point.
    Ref<SceneObject> bead;     ///< Is copied for each node.
    COMPONENT(CPUDemoBase, count, iterations, useGravity, gravity, control, bead);

    std::optional<VerletSimulator> simulator;

protected:
    /// The node `dragged` follows the mouse at `depth` beyond the near plane.
    void Begin(std::vector<Node> nodes, size_t dragged, float depth);

private:
    void OnEnable() override;
    void OnFrame() override;
    void RenderConnection(std::span<const Node> particles, Color colour);

    std::vector<Ref<SceneObject>> debuggers;  ///< The beads.
    ImmediateLines lines_;
    size_t dragged_ = 0;
    float dragDepth_ = 0;
};

class ChainDemo : public CPUDemoBase {
public:
    COMPONENT(ChainDemo);

private:
    void OnSceneStart() override;
};

class ClothDemo : public CPUDemoBase {
public:
    COMPONENT(ClothDemo);

private:
    void OnSceneStart() override;
};

}  // namespace vq
