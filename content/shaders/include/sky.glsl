// What the Sky component tells the shaders of SkyMesh.

#include "include/vertex.glsl"

#ifdef VERTEX
uniform vec3 _FogColor;
uniform vec3 _Zenith;
uniform vec3 _Glow;       // What the sun adds to the sky round it.
uniform vec3 _ToSun;      // Below the horizon at night, when the moon stands opposite.

// Behind everything, however the camera moves.
void PlaceInSky(vec3 direction) {
    gl_Position = (_ViewProjection * vec4(direction, 0.0)).xyww;
    gl_Position.z *= 0.999999;
}

// It meets the haze at the horizon, so that far land and sea melt into it.
vec3 SkyColor(vec3 direction) {
    float up = max(direction.y, 0.0);
    float nearSun = max(dot(direction, _ToSun) * 0.5 + 0.5, 0.0);
    return mix(_Zenith, _FogColor, exp(-up * 4.2)) + _Glow * pow(nearSun, 7.0) * min(up * 16.0, 1.0) * (1.0 - 0.6 * up);
}
#endif
