// The storybook light: a soft sun, sky and ground ambient, shadow and haze. It is worked out per vertex, because
// varyings are nearly free on a software rasteriser while uniforms and square roots in a fragment shader are not.
//
// The vertex shader calls PassLight; the fragment shader returns Lit(albedo).

#pragma variants _PointLight
#include "include/haze.glsl"
#include "include/shadow.glsl"

uniform vec3 _SunColor;
uniform vec3 _SkyColor;
uniform vec3 _GroundColor;
uniform float _ReflectionIntensity;
uniform vec4 _PointLight;  // Position, and the inverse of the squared range.
uniform vec3 _PointLightColor;

VARYING vec3 vAmbientLight;
VARYING vec3 vSunLight;

#ifdef VERTEX
vec3 AmbientLight(vec3 world, vec3 normal) {
    vec3 light = mix(_GroundColor, _SkyColor, normal.y * 0.5 + 0.5);
#ifdef HAS_PointLight
    vec3 toLight = _PointLight.xyz - world;
    float reach = max(1.0 - dot(toLight, toLight) * _PointLight.w, 0.0);
    light += _PointLightColor * reach * reach * max(dot(normal, normalize(toLight)) * 0.7 + 0.3, 0.0);
#endif
    return light;
}

void PassLight(vec3 world, vec3 normal) {
    float facing = dot(normal, _SunDirection);
    // The share that wraps round to the far side ignores the shadow map, which would cut it off in steps.
    vAmbientLight = AmbientLight(world, normal) + _SunColor * 0.2 * smoothstep(-0.7, 0.7, facing);
    float direct = max(facing, 0.0);
    vSunLight = _SunColor * 0.8 * direct * (2.0 - direct);
    PassShadow(world, normal);
    PassHaze(world);
}
#endif

#ifdef FRAGMENT
vec3 Illumination() {
    return vAmbientLight + vSunLight * Sunlight();
}

vec3 Lit(vec3 albedo) {
    return Hazed(albedo * Illumination());
}
#endif
