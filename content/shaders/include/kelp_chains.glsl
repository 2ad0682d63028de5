// The kernels that strands and leaves have in common. Both are chains whose first node is held.

#pragma kernel Solve 64
#pragma kernel Collision 64

#include "include/append_buffer.glsl"
#include "include/hash.glsl"
#include "include/verlet_nodes.glsl"

layout(std430, binding = 2) buffer VisibleBufferNode { APPEND_BUFFER(uint) } visible;
uniform int _TentaclesCount;
uniform int _DivisionsCount;
uniform float _EdgeLength;
uniform float _LocalSeaLevel;
uniform vec3 _CPoint;
uniform float _ColliderSize;
uniform float _maxdist;
uniform vec3 _campos;
uniform vec3 _camfrw;

void PutAtRest(int node, vec3 position) {
    STORE(nodes[node].position, position);
    STORE(nodes[node].prev, position);
    nodes[node].decay = 1.0;
    nodes[node].stable = uint(node % _DivisionsCount == 0);
}

// From the root up, each node follows the one before. Its history moves along, so the pull gives it no speed.
void Solve(ivec3 id) {
    if (id.x >= _TentaclesCount) return;
    for (int k = 0; k < _DivisionsCount - 1; ++k) {
        Edge edge = edges[id.x * (_DivisionsCount - 1) + k];
        vec3 span = PositionOf(edge.b) - PositionOf(edge.a);
        vec3 pull = span * (edge.rest / max(length(span), 1e-5) - 1.0);
        Move(edge.b, pull);
        STORE(nodes[edge.b].prev, LOAD(nodes[edge.b].prev) + pull);
    }
}

// Also keeps the kelp under the surface. Neither flings it.
void Collision(ivec3 id) {
    if (!IsFree(id.x)) return;
    vec3 away = PositionOf(id.x) - _CPoint;
    vec3 push = away * max(_ColliderSize / max(length(away), 1e-4) - 1.0, 0.0);
    push.y = min(push.y, _LocalSeaLevel - 0.3 - PositionOf(id.x).y);
    Move(id.x, push);
    STORE(nodes[id.x].prev, LOAD(nodes[id.x].prev) + push);
}

bool IsNear(vec3 point) {
    return distance(point, _campos) < _maxdist;
}

// Within a cone that holds the widest view, and that starts `size` behind the camera.
bool IsInView(vec3 point, float size) {
    vec3 way = point - _campos + _camfrw * size;
    return IsNear(point) && dot(way, _camfrw) > 0.5 * length(way);
}
