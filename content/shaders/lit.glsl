// The standard surface: vertex colour x tint x optional texture, in the storybook light.

#pragma pass Forward
#pragma pass Shadow
#pragma variants _Wind _Gloss
#pragma default _Color 1 1 1 1
#pragma default _Rim 0.22

#include "include/vertex.glsl"
#include "include/main_texture.glsl"
#include "include/wind.glsl"

#ifdef VERTEX
uniform float _Wind;  // Metres of sway, for a vertex whose extra.x is 1.

Vertex SwayedVertex() {
    Vertex vertex = WorldVertex();
#ifdef HAS_Wind
    vertex.position += WindAt(vertex.position) * _Wind * aExtra.x;
#endif
    gl_Position = ToClip(vertex.position);
    PassUv(aUv);
    return vertex;
}
#endif

#ifdef PASS_Forward
#include "include/lighting.glsl"

VARYING vec4 vAlbedo;
VARYING vec3 vGlow;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec3 _Emission;
uniform float _Rim;    // Strength of the sky's light on the outline.
uniform float _Gloss;  // Strength of the sun's highlight.

void main() {
    Vertex vertex = SwayedVertex();
    PassLight(vertex.position, vertex.normal);
    vAlbedo = vertex.color * _Color;

    vec3 toEye = normalize(_CameraPosition - vertex.position);
    float grazing = 1.0 - abs(dot(vertex.normal, toEye));
    // Level ground is always seen at a grazing angle, and is no outline.
    float rim = grazing * grazing * grazing * min(5.0 - 5.0 * vertex.normal.y, 1.0) * _Rim * _ReflectionIntensity;
    vGlow = _Emission + (_SkyColor + _SunColor) * (vAlbedo.rgb * 0.7 + 0.3) * rim;
#ifdef HAS_Gloss
    vGlow += vSunLight * _Gloss * pow(max(dot(vertex.normal, normalize(toEye + _SunDirection)), 0.0), 18.0);
#endif
}
#else
out vec4 color;

void main() {
    vec4 albedo = vAlbedo * MainTexture();
    color = vec4(Hazed(albedo.rgb * Illumination() + vGlow), albedo.a);
}
#endif
#endif

#ifdef PASS_Shadow
void main() {
#if defined(VERTEX)
    SwayedVertex();
#elif defined(HAS_Cutoff)
    MainTexture();
#endif
}
#endif
