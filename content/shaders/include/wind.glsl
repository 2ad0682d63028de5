#include "include/camera.glsl"

// How far the breeze carries a point, within about a metre. Gusts roll across the land, so neighbours sway together.
vec3 WindAt(vec3 world) {
    float gust = sin(_Time * 1.1 - dot(world.xz, vec2(0.06, 0.04)));
    float flutter = sin(_Time * 2.7 + dot(world, vec3(0.9, 0.7, 1.3)));
    return vec3(0.7 * gust + 0.2 * flutter, 0.1 * flutter, 0.45 * gust - 0.15 * flutter);
}
