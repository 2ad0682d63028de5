// Molten rock: two drifting layers of noise whose crests glow, over a dark crust, whatever the light.

#pragma pass Forward
#pragma variants _Haze
#pragma default _Hot 1 0.86 0.32 1
#pragma default _Warm 1 0.36 0.06 1
#pragma default _Crust 0.36 0.07 0.05 1
#pragma default _Scale 0.035

#include "include/vertex.glsl"
#include "include/haze.glsl"

VARYING vec4 vFlow;  // Two places in the noise, drifting apart.

#ifdef VERTEX
uniform float _Scale;  // Of the noise, per metre.

void main() {
    Vertex vertex = WorldVertex();
    gl_Position = ToClip(vertex.position);
    vec2 ground = vertex.position.xz * _Scale;
    vFlow = vec4(ground + vec2(_Time * 0.011, _Time * 0.007), ground * 1.9 - vec2(_Time * 0.006, _Time * 0.013));
#ifdef HAS_Haze
    PassHaze(vertex.position);
#endif
}
#else
uniform sampler2D _Noise;
uniform vec4 _Hot;
uniform vec4 _Warm;
uniform vec4 _Crust;
out vec4 color;

void main() {
    float heat = texture(_Noise, vFlow.xy).r * 0.6 + texture(_Noise, vFlow.zw).r * 0.55;
    float glow = smoothstep(0.45, 0.95, heat);
    vec3 molten = mix(_Warm.rgb, _Hot.rgb, smoothstep(0.75, 1.05, heat));
    color = vec4(mix(_Crust.rgb, molten, glow) * (0.8 + 0.4 * glow), 1.0);
#ifdef HAS_Haze
    color.rgb = Hazed(color.rgb);
#endif
}
#endif
