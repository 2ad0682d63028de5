/*
 * Compares a chain simulated by compute kernels with the same sums done on the CPU, and checks the
 * placing of single nodes. Both sides start from equal nodes and apply inertia, gravity and edge
 * solving in that order in each frame. Positions are compared once, after the last frame, so an
 * error in an early frame has time to grow.
 */
#include "game/world/verlet/gpu_verlet_simulator.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {
namespace {

class Verlet : public testing::Test {
protected:
    Game game{{.size = {64, 64}}};
    std::shared_ptr<ComputeShader> kernels = LoadAsset<ComputeShader>("verlet/simulation");
};

/// One pass over a chain in which every edge is 1 long.
std::vector<GPUNode> Solved(const std::vector<GPUNode>& chain) {
    // Pulls are measured on the unchanged input and written to the copy, so the result does not
    // depend on the order of the nodes. Node 0 stays where it is.
    std::vector<GPUNode> solved = chain;
    for (size_t i = 1; i < chain.size(); ++i) {
        const auto pull = [&](const GPUNode& other) {
            const Vec3 way = other.position - chain[i].position;
            // With a neighbour 3 away the edge is 2 too long: the node makes up the full 2 if that
            // neighbour is stable, otherwise half of it, 1.
            return (way - Normalize(way)) * (other.stable ? 1 : 0.5f);
        };
        solved[i].position +=
            i + 1 < chain.size() ? (pull(chain[i - 1]) + pull(chain[i + 1])) / 1.5f : pull(chain[i - 1]);
    }
    return solved;
}

TEST_F(Verlet, AChainFallsAsTheSameSumsOnTheCpuSay) {
    constexpr float kSeconds = 0.04f, kDecay = 0.95f;
    constexpr Vec3 kGravity{0, -10, 3};
    std::vector<GPUNode> nodes;
    std::vector<GPUEdge> edges;
    for (int i = 0; i < 64; ++i) {
        nodes.push_back({.position = {i, 0, 0}, .prev = {i, 0, 0.01f * i}, .decay = 0.9f, .stable = i == 0});
        if (i > 0) edges.emplace_back(i - 1, i, 1);
    }
    GPUVerletSimulator simulator(nodes, edges);

    for (int frame = 0; frame < 15; ++frame) {
        simulator.Step(*kernels, kDecay);
        simulator.Gravity(*kernels, kGravity, kSeconds);
        simulator.Solve(*kernels);
        for (GPUNode& node : std::span(nodes).subspan(1)) {
            // The exchange saves the position before gravity is added, so a frame's fall of 10 *
            // 0.04 * 0.04 = 0.016 counts as movement in the next frame.
            const Vec3 movement = node.position - std::exchange(node.prev, node.position);
            node.position += movement * kDecay * node.decay + kGravity * kSeconds * kSeconds;
        }
        nodes = Solved(nodes);
    }

    const auto simulated = simulator.NodeBuffer()->Read<GPUNode>();
    for (size_t i = 0; i < nodes.size(); ++i) EXPECT_TRUE(Near(simulated[i].position, nodes[i].position)) << i;
    EXPECT_LT(simulated.back().position.y, -0.5f);
}

TEST_F(Verlet, FixOneMovesThatNodeAloneEvenAsTheFirstOperation) {
    GPUVerletSimulator simulator(std::vector<GPUNode>(3), {{0, 1, 1}});
    // Ids -1 and 3 lie just outside the three nodes and must change nothing.
    for (int id : {-1, 3}) simulator.FixOne(*kernels, id, Vec3(9));
    simulator.FixOne(*kernels, 1, {1, 2, 3});
    const auto nodes = simulator.NodeBuffer()->Read<GPUNode>();
    EXPECT_EQ(nodes[0].position, Vec3(0));
    EXPECT_EQ(nodes[1].position, Vec3(1, 2, 3));
    EXPECT_EQ(nodes[2].position, Vec3(0));
}

}  // namespace
}  // namespace vq
