/*
 * Moves nodes by their last displacement, then repeatedly corrects the edges between them.
 */
#include "game/samples/verlet/verlet_simulator.h"

namespace vq {
namespace {

void Constrain(Node& a, Node& b, float rest) {
    const Vec3 apart = a.position - b.position;
    // Each end takes half the error: at 3 and 0 with a rest of 1, they move to 2 and 1.
    const Vec3 correction = Normalize(apart) * ((Length(apart) - rest) / 2);
    a.position -= correction;
    b.position += correction;
}

}  // namespace

void VerletSimulator::Join(size_t a, size_t b) {
    // Nodes keep pointers to edges, which stay valid because a deque does not move its elements
    // when it grows at the end.
    const Edge& edge = edges_.emplace_back(particles_.at(a), particles_.at(b));
    particles_[a].Connect(edge);
    particles_[b].Connect(edge);
}

void VerletSimulator::Simulate(int iterations, float dt) {
    Step();
    Solve(iterations, dt);
}

void VerletSimulator::Step() {
    for (Node& node : particles_) node.Step();
}

void VerletSimulator::Solve(int iterations, float) {
    for (int pass = 0; pass < iterations; ++pass) {
        for (Node& node : particles_) {
            for (const Edge* edge : node.Connection()) Constrain(node, edge->Other(node), edge->Length());
        }
    }
}

}  // namespace vq
