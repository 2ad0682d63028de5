// What the grass's culling and its drawing must agree on.

#include "include/hash.glsl"

uniform float _MaxDrawDistance;

// Each instance has a distance of its own up to which it is drawn, so a meadow thins out instead of ending.
float ReachOf(uint instance) {
    float luck = Hash4(instance).w;
    return _MaxDrawDistance * mix(0.3, 1.0, luck * luck * luck);
}

#define POSITION_AT(floats, i) vec3(floats[(i) * 3u], floats[(i) * 3u + 1u], floats[(i) * 3u + 2u])
