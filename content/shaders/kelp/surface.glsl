// Bends a tube or a leaf along the nodes of its chain.

#pragma pass Forward cull=Off
#pragma pass Shadow cull=Off

#include "include/append_buffer.glsl"
#include "include/hash.glsl"
#include "include/verlet.glsl"
#include "include/vertex.glsl"
#include "include/haze.glsl"

VARYING vec4 vLit;  // And the place across a leaf, from its rib.

#ifdef VERTEX
layout(std430, binding = 0) readonly buffer _Nodes { Node nodes[]; };
layout(std430, binding = 1) readonly buffer _Nodesindices { APPEND_BUFFER(uint) } visible;
uniform int _DivisionsCount;
uniform mat4 _Local2World;
uniform float _maxdist;
uniform float _Width;
uniform vec3 _Base;
uniform vec3 _Tip;
uniform vec3 _SkyColor;
uniform vec3 _SunColor;
uniform vec3 _SunDirection;

void main() {
    uint chain = visible.items[uint(gl_InstanceID) % visible.counter];
    int k = clamp(int(aPosition.y), 0, _DivisionsCount - 1), first = int(chain) * _DivisionsCount;
    vec3 along = normalize(LOAD(nodes[first + min(k + 1, _DivisionsCount - 1)].position) -
                           LOAD(nodes[first + max(k - 1, 0)].position) + 1e-5);
    vec4 luck = Hash4(chain);
    float twist = luck.x * 6.283 + aPosition.y * 0.25;
    vec3 side = normalize(cross(along, vec3(cos(twist), 0.1, sin(twist)))), front = cross(side, along);

    vec3 spine = (_Local2World * vec4(LOAD(nodes[first + k].position), 1.0)).xyz;
    // It thins away to nothing before it is culled.
    float width = _Width * smoothstep(1.0, 0.75, distance(spine, _CameraPosition) / _maxdist);
    vec3 world = spine + (side * aPosition.x + front * aPosition.z) * width;
    gl_Position = ToClip(world);
    PassHaze(world);
    vec3 light = _SkyColor + _SunColor * (0.5 + 0.5 * abs(dot(front, _SunDirection)));
    vLit = vec4(mix(_Base, _Tip, aUv.y * (0.7 + 0.7 * luck.y)) * light, aPosition.x);
}
#else
out vec4 color;

void main() {
    color = vec4(Hazed(vLit.rgb * (abs(vLit.a) < 0.04 ? 1.18 : 1.0)), 1.0);
}
#endif
