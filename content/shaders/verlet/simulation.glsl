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
uniform int _Columns;  // Of a cloth, whose edges are then found by index; 0 to search all edges.

void Step(ivec3 id) {
    if (!IsFree(id.x)) return;
    vec3 movement = MovementOf(id.x) * _Decay * nodes[id.x].decay;
    nodes[id.x].prev = nodes[id.x].position;
    Move(id.x, movement);
}

// Adds the edge's pull on the node, and counts it in w.
void AddPull(int node, int edgeIndex, inout vec4 pull) {
    Edge edge = edges[edgeIndex];
    if (edge.a != node && edge.b != node) return;
    int other = edge.a + edge.b - node;
    vec3 toOther = LOAD(before[other].position) - LOAD(before[node].position);
    float share = before[other].stable == 0u ? 0.5 : 1.0;
    pull += vec4(toOther * (1.0 - edge.rest / max(length(toOther), 1e-6)) * share, 1.0);
}

// In a cloth each node has its edge to the right and then its edge down, as far as those exist.
vec4 ClothPull(int node) {
    int row = node / _Columns, column = node % _Columns, edgesInRow = 2 * _Columns - 1;
    bool hasRight = column + 1 < _Columns, hasDown = node + _Columns < _NodesCount;
    int stride = hasDown ? 2 : 1, own = row * edgesInRow + column * stride;
    vec4 pull = vec4(0.0);
    if (hasRight) AddPull(node, own, pull);
    if (hasDown) AddPull(node, own + int(hasRight), pull);
    if (column > 0) AddPull(node, own - stride, pull);
    if (row > 0) AddPull(node, (row - 1) * edgesInRow + column * 2 + int(hasRight), pull);
    return pull;
}

// All of a node's edges pull at once, so their pulls are averaged: their sum would overshoot.
void Solve(ivec3 id) {
    if (id.x >= _NodesCount) return;
    nodes[id.x] = before[id.x];
    if (!IsFree(id.x)) return;
    vec4 pull = vec4(0.0);
    if (_Columns > 0) {
        pull = ClothPull(id.x);
    } else {
        for (int i = 0; i < _EdgesCount; ++i) AddPull(id.x, i, pull);
    }
    Move(id.x, pull.xyz / max(pull.w * 0.75, 1.0));
}

void FixOne(ivec3 id) {
    if (id.x != _FixedID || id.x >= nodes.length()) return;
    STORE(nodes[id.x].position, _FixedPoint);
    STORE(nodes[id.x].prev, _FixedPoint);
}

void Gravity(ivec3 id) {
    if (IsFree(id.x)) Accelerate(id.x, _Gravity);
}
