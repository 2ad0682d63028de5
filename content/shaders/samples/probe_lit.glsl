// A surface lit by nothing but the probe light that LightProbeUtility packs.

#pragma pass Forward
#pragma pass Shadow
#pragma default _Color 1 1 1 1
#pragma default _SHAr 0.1 0.25 -0.1 0.8
#pragma default _SHAg 0.1 0.25 -0.1 0.8
#pragma default _SHAb 0.1 0.25 -0.1 0.8
#include "include/vertex.glsl"

VARYING vec3 vColor;

#ifdef VERTEX
uniform vec4 _Color, _SHAr, _SHAg, _SHAb, _SHBr, _SHBg, _SHBb;
uniform vec4 _SHC;  // Red, blue, green.

void main() {
    Vertex vertex = WorldVertex();
    gl_Position = ToClip(vertex.position);
    vec4 n = vec4(vertex.normal, 1.0), products = n.xyzz * n.yzzx;
    vec3 light = vec3(dot(_SHAr, n), dot(_SHAg, n), dot(_SHAb, n));
    light += vec3(dot(_SHBr, products), dot(_SHBg, products), dot(_SHBb, products)) + _SHC.xzy * (n.x * n.x - n.y * n.y);
    vColor = vertex.color.rgb * _Color.rgb * light;
}
#else
out vec4 color;

void main() {
    color = vec4(vColor, 1.0);
}
#endif
