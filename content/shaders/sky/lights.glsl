// Stars, sun and moon: each a bright disc in a halo. aExtra.x says which, and aExtra.y gives a star its own twinkle.

#pragma queue Sky
#pragma pass Forward blend=Alpha cull=Off depthWrite=false

#include "include/sky.glsl"

VARYING vec4 vColor;
VARYING vec4 vDisc;  // Place on the panel, the disc's radius, and the height above the horizon.

#ifdef VERTEX
uniform float _Clearness;

void main() {
    vec3 direction = normalize(aPosition);
    float night = smoothstep(0.02, -0.2, _ToSun.y);
    vColor = vec4(1.0, 1.0, 0.95, night * (0.65 + 0.35 * sin(_Time * (1.0 + aExtra.y * 2.0) + aExtra.y * 40.0)));
    vDisc.xyz = vec3(aUv, 0.15);
    if (aExtra.x > 0.5) {
        bool sun = aExtra.x < 1.5;
        vec3 forward = sun ? _ToSun : -_ToSun;
        vec3 right = normalize(cross(vec3(0.0, 1.0, 0.0), forward));
        direction = mat3(right, cross(forward, right), forward) * direction;
        vColor = sun ? vec4(mix(vec3(1.0, 0.85, 0.55), vec3(1.0, 0.99, 0.9), min(forward.y * 3.0, 1.0)), 1.0) : vec4(0.92, 0.95, 1.0, night);
        vDisc.z = 0.22;
    }
    vColor.a *= _Clearness;
    vDisc.w = direction.y;
    PlaceInSky(vColor.a > 0.0 ? direction : vec3(0.0, -1.0, 0.0));
}
#else
out vec4 color;

void main() {
    float away = length(vDisc.xy), halo = max(1.0 - away, 0.0);
    float bright = max(clamp((vDisc.z - away) * 60.0, 0.0, 1.0), halo * halo * 0.7);
    color = vec4(vColor.rgb, vColor.a * bright * clamp(vDisc.w * 60.0, 0.0, 1.0));
}
#endif
