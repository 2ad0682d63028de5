// Verlet integration of any nodes and edges, for GPUVerletSimulator.

#pragma kernel Step 64
#pragma kernel Solve 64
#pragma kernel FixOne 64
#pragma kernel Gravity 64

#include "include/verlet_nodes.glsl"

layout(std430, binding = 2) readonly buffer _NodesRead { Node before[]; };
uniform float _Decay;
uniform int _FixedID;
uniform vec3 _FixedPoint;
uniform vec3 _Gravity;

void Step(ivec3 id) {
    if (!IsFree(id.x)) return;
    vec3 movement = MovementOf(id.x) * _Decay * nodes[id.x].decay;
    nodes[id.x].prev = nodes[id.x].position;
    Move(id.x, movement);
}

// All of a node's edges pull at once, so their pulls are averaged: their sum would overshoot.
void Solve(ivec3 id) {
    if (id.x >= _NodesCount) return;
    nodes[id.x] = before[id.x];
    if (!IsFree(id.x)) return;
    vec3 pull = vec3(0.0);
    float pulls = 0.0;
    for (int i = 0; i < _EdgesCount; ++i) {
        Edge edge = edges[i];
        if (edge.a != id.x && edge.b != id.x) continue;
        int other = edge.a + edge.b - id.x;
        vec3 toOther = LOAD(before[other].position) - LOAD(before[id.x].position);
        float share = before[other].stable == 0u ? 0.5 : 1.0;
        pull += toOther * (1.0 - edge.rest / max(length(toOther), 1e-6)) * share;
        pulls += 1.0;
    }
    Move(id.x, pull / max(pulls * 0.75, 1.0));
}

void FixOne(ivec3 id) {
    if (id.x != _FixedID || id.x >= nodes.length()) return;
    STORE(nodes[id.x].position, _FixedPoint);
    STORE(nodes[id.x].prev, _FixedPoint);
}

void Gravity(ivec3 id) {
    if (IsFree(id.x)) Accelerate(id.x, _Gravity);
}
