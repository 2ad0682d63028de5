// What the grass's culling and its drawing must agree on.

#include "include/hash.glsl"

uniform float _MaxDrawDistance;

// Metres from the camera within which a tuft casts a shadow. Only those are drawn into the shadow map.
const float kShadowReach = 14.0;

// Each instance has a distance of its own up to which it is drawn, so a meadow thins out instead of ending.
float ReachOf(uint instance) {
    float luck = Hash4(instance).w;
    return _MaxDrawDistance * mix(0.3, 1.0, luck * luck * luck);
}

#define POSITION_AT(floats, i) vec3(floats[(i) * 3u], floats[(i) * 3u + 1u], floats[(i) * 3u + 2u])

// The ground's colour and its share of the sun at a root, packed as a unorm4x8: what a tuft takes from the ground.
uint GroundLookAt(vec3 root, sampler2D colors, sampler2D sunlight, vec3 mapPatch) {
    vec2 mapUv = (root.xz - mapPatch.xy) * mapPatch.z;
    vec3 ground = textureLod(colors, mapUv, 0.0).rgb;
    float sun = min(textureLod(sunlight, mapUv, 0.0).r * 1.1, 1.0);
    return packUnorm4x8(vec4(ground, sun));
}
