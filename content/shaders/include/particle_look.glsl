// A particle's look: a round spot, or the texture where there is one. It fades into the haze, which suits any blending.
// The fragment shader calls ParticleColor.

#pragma default _Color 1 1 1 1
#pragma default _Hardness 1
#pragma default _Glow 0

#include "include/particle.glsl"
#include "include/main_texture.glsl"

VARYING vec4 vColor;
VARYING vec3 vSpot;  // The place in the square, and the hardness.

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Hardness;  // 1 fades all the way from the middle; more makes a solid core.
uniform float _Glow;      // From 0, lit by sky and sun, to 1, shining by itself.
uniform vec3 _SkyColor;
uniform vec3 _SunColor;
uniform vec2 _FogRamp;

void main() {
    gl_Position = ParticleClipPosition();
    vec3 light = mix(min(_SkyColor + _SunColor * 0.8, 1.0), vec3(1.0), _Glow);
    float haze = clamp(distance(ParticleCenter(), _CameraPosition) * _FogRamp.x + _FogRamp.y, 0.0, 1.0);
    vColor = aColor * _Color * vec4(light, 1.0 - haze);
    vSpot = vec3(aExtra.xy, _Hardness);
    PassUv(aUv);
}
#else
vec4 ParticleColor() {
#ifdef HAS_MainTex
    return vColor * MainTexture();
#else
    float inside = clamp((1.0 - dot(vSpot.xy, vSpot.xy)) * vSpot.z, 0.0, 1.0);
    return vec4(vColor.rgb, vColor.a * inside * inside);
#endif
}
#endif
