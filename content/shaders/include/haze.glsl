// Distance haze. The vertex shader calls PassHaze, and the fragment shader Hazed.

#include "include/camera.glsl"

uniform vec3 _FogColor;
uniform vec2 _FogRamp;  // Haze grows from 0 to 1 as distance * x + y does.

VARYING vec4 vHaze;

#ifdef VERTEX
void PassHaze(vec3 world) {
    vHaze = vec4(_FogColor, distance(world, _CameraPosition) * _FogRamp.x + _FogRamp.y);
}
#endif

#ifdef FRAGMENT
float HazeShare() {
    float way = clamp(vHaze.a, 0.0, 1.0);
    return way * (2.0 - way);
}

vec3 Hazed(vec3 color) {
    return mix(color, vHaze.rgb, HazeShare());
}
#endif
