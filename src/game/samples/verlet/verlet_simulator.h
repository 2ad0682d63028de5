#pragma once

#include <deque>
#include <vector>

#include "engine/math/vector.h"

namespace vq {

class Edge;

/// A point mass, whose velocity is its last movement.
class Node {
public:
    explicit Node(Vec3 p) : position(p), prev(p) {}

    Vec3 position;
    Vec3 prev;

    void Step() { position += position - std::exchange(prev, position); }
    void Connect(const Edge& e) { connection.push_back(&e); }
    const std::vector<const Edge*>& Connection() const { return connection; }

private:
    std::vector<const Edge*> connection;
};

/// Keeps two nodes at a distance.
class Edge {
public:
    Edge(Node& a, Node& b) : Edge(a, b, Distance(a.position, b.position)) {}
    Edge(Node& a, Node& b, float len) : a(&a), b(&b), length(len) {}

    float Length() const { return length; }
    Node& Other(const Node& p) const { return &p == a ? *b : *a; }

private:
    Node* a;
    Node* b;
    float length;
};

/// Verlet integration on the CPU. It owns its nodes and edges, which never move in memory.
class VerletSimulator {
public:
    explicit VerletSimulator(std::vector<Node> nodes) : particles_(std::move(nodes)) {}
    VerletSimulator(const VerletSimulator&) = delete;

    std::span<Node> particles() { return particles_; }
    /// Joins two nodes at their present distance.
    void Join(size_t a, size_t b);
    size_t EdgeCount() const { return edges_.size(); }

    void Simulate(int iterations, float dt);
    void Step();
    /// Each pass corrects every edge twice, once from each end.
    void Solve(int iterations, float dt);

private:
    std::vector<Node> particles_;
    std::deque<Edge> edges_;
};

}  // namespace vq
