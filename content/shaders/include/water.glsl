// What the sea and fresh water share: ripples, the mirrored sky and the sun's glitter.

#include "include/lighting.glsl"

uniform sampler2D _Ripples;  // Tiling noise.

VARYING vec4 vRippleUv;  // Two layers that drift apart.
VARYING vec4 vMirror;    // The sky's colour, and how much of it is seen.
VARYING vec4 vGlitter;   // The sun's colour, and how near this is to its reflection.
VARYING vec3 vDaylight;

#ifdef VERTEX
void PassWater(vec3 world, vec3 normal) {
    vec3 toEye = normalize(_CameraPosition - world);
    float grazing = 1.0 - abs(dot(toEye, normal));
    vMirror = vec4(mix(_SkyColor, _FogColor, 0.6), 0.55 * pow(grazing, 7.0));
    vGlitter = vec4(_SunColor * 1.3, pow(max(dot(normal, normalize(toEye + _SunDirection)), 0.0), 60.0));
    vDaylight = AmbientLight(world, normal) + _SunColor * (0.4 + 0.55 * max(dot(normal, _SunDirection), 0.0));
    PassHaze(world);
}
#endif

#ifdef FRAGMENT
// About -0.3 to 0.3.
float Ripple() {
    return (texture(_Ripples, vRippleUv.xy).r + texture(_Ripples, vRippleUv.zw).r - 1.0) * 0.7;
}

// `body` is the colour and opacity of the water itself.
vec4 LitWater(vec4 body, float ripple, float foam) {
    float crest = clamp((ripple - 0.1) * 9.0, 0.0, 1.0);
    float mirrored = clamp(vMirror.a * (1.0 + ripple * 2.5) + crest * 0.1, 0.0, 1.0);
    vec3 color = mix(body.rgb * vDaylight * (1.0 + ripple * 0.16), vMirror.rgb, mirrored);
    color += vGlitter.rgb * vGlitter.a * (crest + 0.15);
    return vec4(Hazed(mix(color, vDaylight, foam)), max(mix(body.a, 1.0, mirrored), foam));
}
#endif
