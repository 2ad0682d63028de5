// Draws straight from a simulator's buffers: a mesh at each node, or with _AlongEdges a line along each edge.

#pragma pass Forward
#pragma variants _AlongEdges
#include "include/vertex.glsl"
#include "include/verlet.glsl"

VARYING vec3 vColor;

#ifdef VERTEX
layout(std430, binding = 0) readonly buffer _Nodes { Node nodes[]; };
layout(std430, binding = 1) readonly buffer _Edges { Edge edges[]; };
uniform mat4 _Local2World;
uniform vec3 _Color;     // Of the first node.
uniform vec3 _EndColor;  // Of the last.

void main() {
#ifdef HAS_AlongEdges
    int node = aUv.y < 0.5 ? edges[gl_InstanceID].a : edges[gl_InstanceID].b;
    vec3 offset = vec3(0.0);
#else
    int node = gl_InstanceID;
    vec3 offset = aPosition;
#endif
    gl_Position = ToClip((_Local2World * vec4(LOAD(nodes[node].position) + offset, 1.0)).xyz);
    vColor = mix(_Color, _EndColor, float(node) / float(nodes.length())) * (0.8 + 0.2 * aNormal.y);
}
#else
out vec4 color;

void main() {
    color = vec4(vColor, 1.0);
}
#endif
