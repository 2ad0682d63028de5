// A creature's coat, hair, feathers and tack. One mesh wears any material, because a vertex says how it is coloured
// rather than what colour it is:
//
//     colour.rgb  a fixed colour, or the shading of a dyed vertex      uv.x  its place on the material's ramp
//     colour.a    1 for a dyed vertex, which takes the ramp            uv.y  positive inside a marking
//
// Patterns are worked out from the position at rest, so they need no texture and stay put on the moving skin.

#pragma pass Forward
#pragma pass Shadow
#pragma variants _Pattern _Dapples _Patches _Stripes _Cracks _Stars
#pragma default _Color 1 1 1 1

#include "include/vertex.glsl"

#ifdef PASS_Forward
#include "include/lighting.glsl"

VARYING vec4 vAlbedo;
VARYING vec4 vMark;   // Its colour, and the signed distance to its edge.
VARYING vec4 vSheen;  // Light that is added, and the share of the albedo that glows.
#ifdef HAS_Pattern
VARYING vec4 vPattern;  // Its colour and strength.
VARYING vec3 vRest;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _Ramp[9];
uniform vec4 _Mark;
uniform vec4 _Pattern;
uniform vec3 _Finish;  // Gloss, glow, thinness.

vec3 Ramp(float tone) {
    float place = clamp(tone, 0.0, 0.999) * 8.0;
    return mix(_Ramp[int(place)].rgb, _Ramp[int(place) + 1].rgb, fract(place));
}

// Stripes ring the body, then turn to ring the neck and each leg.
float StripePlace(vec3 p) {
    float body = p.z + smoothstep(0.2, 0.8, p.z) * smoothstep(1.25, 0.95, p.z) * (p.y - 1.3) * 0.8;
    float leg = sign(p.z) * (0.45 + (1.2 - p.y) * 1.4);
    return mix(body, leg, smoothstep(1.4, 0.85, p.y) * smoothstep(0.1, 0.5, abs(p.z)));
}

void main() {
    Vertex vertex = WorldVertex();
    gl_Position = ToClip(vertex.position);
    // Light comes through a thin sheet, so both its sides take that of the one that faces the sun.
    vec3 towardsSun = vertex.normal * sign(dot(vertex.normal, _SunDirection));
    vec3 normal = normalize(mix(vertex.normal, towardsSun + _SunDirection * 0.25, _Finish.z * 0.8));
    PassLight(vertex.position, normal);
    // For the same reason feathers cast only a faint shadow on each other.
    vAmbientLight += vSunLight * _Finish.z * 0.6;
    vSunLight *= 1.0 - _Finish.z * 0.65;

    float dye = vertex.color.a;
    vAlbedo = vec4(vertex.color.rgb * mix(vec3(1.0), Ramp(aUv.x), dye), 1.0) * _Color;
    float shade = max(vertex.color.r, max(vertex.color.g, vertex.color.b));
    vMark = vec4(mix(vAlbedo.rgb, _Mark.rgb * mix(vec3(0.6 + 0.4 * shade), vertex.color.rgb, dye) * _Color.rgb, _Mark.a), aUv.y);

    vec3 toEye = normalize(_CameraPosition - vertex.position);
    float grazing = 1.0 - abs(dot(vertex.normal, toEye));
    vec3 rim = (_SkyColor + _SunColor) * (vAlbedo.rgb * 0.6 + 0.4) * pow(grazing, 3.0) * 0.16 * (1.0 - _Finish.z * 0.8);
    vec3 highlight = vSunLight * _Finish.x * pow(max(dot(vertex.normal, normalize(toEye + _SunDirection)), 0.0), 14.0);
    vSheen = vec4(rim * _ReflectionIntensity + highlight, _Finish.y);

#ifdef HAS_Pattern
    vPattern = vec4(_Pattern.rgb * vertex.color.rgb * _Color.rgb, _Pattern.a * dye * smoothstep(0.0, 0.2, aUv.x + 0.06));
    vRest = aPosition;
#ifdef HAS_Stripes
    vRest.x = StripePlace(aPosition);
#endif
#endif
}
#else
out vec4 color;

// 1 where `value` is positive, with an edge one pixel wide.
float Inside(float value) {
    return clamp(value / (fwidth(value) + 1e-5) + 0.5, 0.0, 1.0);
}

#ifdef HAS_Pattern
// Between -3 and 3, in blobs about 3 across.
float Blobs(vec3 p) {
    vec3 waves = sin(p + 1.3 * sin(p.yzx * 0.73 + p.zxy * 0.41 + vec3(1.0, 2.0, 4.0)));
    return waves.x + waves.y + waves.z;
}

float PatternShare() {
#if defined(HAS_Dapples)
    return smoothstep(-0.3, 1.7, Blobs(vRest * 64.0)) * smoothstep(0.7, 1.1, vRest.y) * smoothstep(1.0, 0.6, vRest.z);
#elif defined(HAS_Patches)
    return Inside(Blobs(vRest * vec3(5.0, 5.5, 7.5) + 2.0) - 0.15);
#elif defined(HAS_Stripes)
    return Inside(sin(vRest.x * 44.0 + sin(vRest.y * 13.0 + vRest.z * 7.0)) - 0.05);
#elif defined(HAS_Cracks)
    return smoothstep(0.3, 0.04, abs(Blobs(vRest * 17.0)));
#else
    vec3 cell = floor(vRest * 13.0);
    vec3 offset = fract(vRest * 13.0) - 0.3 - 0.4 * fract(sin(cell.yzx * 12.9 + cell.zxy * 78.2 + cell * 37.7) * 437.5);
    return smoothstep(0.07, 0.015, dot(offset, offset));
#endif
}
#endif

void main() {
    vec3 albedo = mix(vAlbedo.rgb, vMark.rgb, Inside(vMark.a));
    float glow = vSheen.a;
#ifdef HAS_Pattern
    float share = PatternShare() * vPattern.a;
    albedo = mix(albedo, vPattern.rgb, share);
#if defined(HAS_Cracks) || defined(HAS_Stars)
    glow = share;
#endif
#endif
    color = vec4(Hazed(albedo * mix(Illumination(), vec3(1.1), glow) + vSheen.rgb), vAlbedo.a);
}
#endif
#endif

#ifdef PASS_Shadow
void main() {
#ifdef VERTEX
    gl_Position = ToClip(WorldVertex().position);
#endif
}
#endif
