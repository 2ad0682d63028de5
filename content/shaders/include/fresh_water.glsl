// Fresh water on a mesh of WaterMesh. The fragment shader calls FreshWater, and fades its alpha by ShoreFade.

#pragma default _Flow 1.2

#include "include/vertex.glsl"
#include "include/water.glsl"

VARYING vec3 vWater;  // Depth, whiteness, and the fading at a river's ends.
VARYING vec3 vShallow;
VARYING vec3 vDeep;

#ifdef VERTEX
uniform vec3 _Shallow;
uniform vec3 _Deep;
uniform float _Flow;  // Metres a second.

void main() {
    Vertex vertex = WorldVertex();
    gl_Position = ToClip(vertex.position);
    PassWater(vertex.position, vec3(0.0, 1.0, 0.0));
    float carried = _Time * (0.15 + _Flow * aExtra.z);
    vRippleUv = vec4(vec2(aUv.x, aUv.y - carried) * vec2(0.09, 0.05), vec2(aUv.x + _Time * 0.2, aUv.y - carried * 1.4) * 0.04);
    vWater = vec3(aExtra.xy, aColor.a);
    vShallow = _Shallow;
    vDeep = _Deep;
}
#else
vec4 FreshWater(float ripple) {
    float deep = clamp(vWater.x * 1.2, 0.0, 1.0);
    float foam = clamp(vWater.y * (1.0 + ripple * 3.0) - 0.15, 0.0, 0.95);
    return LitWater(vec4(mix(vShallow, vDeep, deep), 0.4 + 0.42 * deep), ripple, foam);
}

float ShoreFade() {
    return vWater.z * clamp(vWater.x * 6.0 + 1.0, 0.0, 1.0);
}
#endif
