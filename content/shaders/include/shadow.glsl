// The sun's shadow. The vertex shader calls PassShadow, and the fragment shader Sunlight. A draw that lies beyond
// the shadow map, or receives no shadows, gets the variant without it and pays nothing.

#pragma variants _ShadowMap _SoftShadows

uniform vec3 _SunDirection;  // Towards the sun.

#ifdef HAS_ShadowMap
VARYING vec4 vShadow;  // Place in the map, and the spread of the soft shadows' taps.
#endif

#ifdef VERTEX
uniform mat4 _WorldToShadow;
uniform vec2 _ShadowTexel;  // A texel's size in the map and in metres.

void PassShadow(vec3 world, vec3 normal) {
#ifdef HAS_ShadowMap
    // Lifting the point keeps its surface from shadowing itself; any more than its slant needs parts hooves from their
    // shadows.
    float lift = _ShadowTexel.y * (2.0 - 1.7 * max(dot(normal, _SunDirection), 0.0));
    vShadow = vec4((_WorldToShadow * vec4(world + normal * lift, 1.0)).xyz, _ShadowTexel.x * 0.6);
#endif
}
#endif

#ifdef FRAGMENT
#ifdef HAS_ShadowMap
uniform sampler2DShadow _ShadowMap;

float ShadowTap(float x, float y) {
    return texture(_ShadowMap, vShadow.xyz + vec3(x, y, 0.0) * vShadow.w);
}

// 0 in shadow, 1 in the sun.
float Sunlight() {
#ifdef HAS_SoftShadows
    float lit = 0.25 * (ShadowTap(1.0, 0.5) + ShadowTap(-0.5, 1.0) + ShadowTap(-1.0, -0.5) + ShadowTap(0.5, -1.0));
#else
    float lit = texture(_ShadowMap, vShadow.xyz);
#endif
    vec2 fromCentre = vShadow.xy * 2.0 - 1.0;
    return mix(lit, 1.0, clamp(dot(fromCentre, fromCentre) * 3.0 - 2.0, 0.0, 1.0));
}
#else
float Sunlight() {
    return 1.0;
}
#endif
#endif
