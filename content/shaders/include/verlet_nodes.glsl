// The set of nodes that a kernel works on.

#include "include/verlet.glsl"

layout(std430, binding = 0) buffer _Nodes { Node nodes[]; };
layout(std430, binding = 1) buffer _Edges { Edge edges[]; };
uniform int _NodesCount;
uniform int _EdgesCount;
uniform float _DT;

vec3 PositionOf(int node) {
    return LOAD(nodes[node].position);
}

// How far it has come since the last step.
vec3 MovementOf(int node) {
    return PositionOf(node) - LOAD(nodes[node].prev);
}

bool IsFree(int node) {
    return node < _NodesCount && nodes[node].stable == 0u;
}

// The next step carries the movement on.
void Move(int node, vec3 offset) {
    STORE(nodes[node].position, PositionOf(node) + offset);
}

// A long frame counts for less, since the next step would repeat its leap.
float StepSeconds() {
    return min(_DT, 0.05);
}

void Accelerate(int node, vec3 acceleration) {
    Move(node, acceleration * StepSeconds() * StepSeconds());
}
