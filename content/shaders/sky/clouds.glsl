// Clouds that circle the sky. aExtra.x is the cover from which one shows, and aExtra.y its speed.

#pragma queue Sky
#pragma pass Forward blend=Alpha cull=Off depthWrite=false
#pragma default _Drift 0.0015

#include "include/sky.glsl"

VARYING vec4 vCloud;  // Uv, opacity, and the height above the horizon.
VARYING vec3 vLight;
VARYING vec3 vShade;

#ifdef VERTEX
uniform vec3 _CloudLight;
uniform vec3 _CloudShade;
uniform float _CloudCover;
uniform float _Drift;  // Radians a second.

void main() {
    float angle = _Time * _Drift * aExtra.y;
    vec3 direction = aPosition * 1e-4;
    direction.xz = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * direction.xz;
    vCloud = vec4(aUv, clamp((_CloudCover - aExtra.x) * 44.0, 0.0, 1.0), direction.y);
    PlaceInSky(vCloud.z > 0.0 ? direction : vec3(0.0, -1.0, 0.0));

    vec3 glow = _Glow * pow(max(dot(normalize(direction), _ToSun) * 0.5 + 0.5, 0.0), 5.0);
    vLight = _CloudLight + glow * 0.6;
    vShade = _CloudShade + glow * 0.3;
}
#else
uniform sampler2D _MainTex;
out vec4 color;

void main() {
    vec4 cloud = texture(_MainTex, vCloud.xy);
    color = vec4(mix(vShade, vLight, cloud.r), cloud.a * vCloud.z * clamp(vCloud.w * 12.0, 0.0, 1.0));
}
#endif
