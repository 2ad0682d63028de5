// Grass and flowers, on the meshes of TuftMesh. They take the colour and the sunlight of the ground that they stand on.

#pragma pass Forward cull=Off
#pragma pass Shadow cull=Off
#pragma variants _Petals
#pragma default _Height 1

#include "include/append_buffer.glsl"
#include "include/grass.glsl"
#include "include/vertex.glsl"
#include "include/wind.glsl"
#include "include/lighting.glsl"

VARYING vec3 vBloom;  // The place on a bloom, and 1 there.

#ifdef VERTEX
layout(std430, binding = 0) readonly buffer _AllInstancesTransformBuffer { float positions[]; };
// Each visible instance, with the look of its ground from GroundLookAt.
layout(std430, binding = 1) readonly buffer _VisibleInstanceOnlyTransformIDBuffer { APPEND_BUFFER(uvec2) } visible;
layout(std430, binding = 2) readonly buffer _AllDisp { vec2 leans[]; };
uniform float _Height;  // The mesh's.
uniform vec3 _Tips;  // Multiplies the ground's colour at the top of a blade.
uniform vec3 _Petals;
uniform vec3 _SecondPetals;
uniform vec3 _ThirdPetals;

void main() {
    uvec2 item = visible.items[gl_InstanceID];
    uint instance = item.x;
    vec3 root = POSITION_AT(positions, instance);
    vec4 luck = Hash4(instance);
    float away = distance(root, _CameraPosition);
    float along = min(aPosition.y / _Height, 1.0);
    float drift = sin(root.x * 0.13 + 2.0 * sin(root.z * 0.09)) * sin(root.z * 0.15 + 1.0);

    // Far tufts are few, so they are wider; each sinks into the ground before it is culled.
    float grown = smoothstep(1.0, 0.75, away / ReachOf(instance));
    float tall = (0.8 + 0.4 * luck.y + 0.2 * drift) * grown;
    vec2 turn = vec2(cos(luck.x * 6.283), sin(luck.x * 6.283)) * (1.0 + away * 0.02);
#ifdef HAS_Petals
    turn *= grown;
#endif
    vec3 world = root + vec3(dot(aPosition.xz, turn), aPosition.y * tall - 0.06, dot(aPosition.zx, turn * vec2(1.0, -1.0)));
    vec3 wind = WindAt(root);
    vec2 lean = leans[instance];
    float stalk = along * _Height * tall;
    world += vec3(lean.x, -0.65 * dot(lean, lean), lean.y) * stalk + wind * stalk * 0.3;
    gl_Position = ToClip(world);
    vBloom = aExtra.xyz;

#ifdef PASS_Shadow
    // A blade's shadow is far darker than the blade, so only its foot casts one, which ends before it could flicker.
    world.y = mix(root.y - 0.2, world.y, 0.55 * smoothstep(kShadowReach, 0.0, away) + 0.1);
    gl_Position = away < kShadowReach ? ToClip(world) : vec4(2.0);
#else
    const vec3 up = vec3(0.0, 1.0, 0.0);
    vec4 look = unpackUnorm4x8(item.y);
    vec3 ground = look.rgb;
    // Close by, grass is green even on yellow ground.
    ground.r = mix(min(ground.r, ground.g * 0.72), ground.r, away / _MaxDrawDistance);
    vec3 albedo = ground * mix(vec3(0.8, 0.88, 0.8), _Tips * (0.94 + 0.12 * luck.z + 0.07 * wind.x), along);
#ifdef HAS_Petals
    float kind = drift + (luck.z - 0.5) * 0.9;
    if (aExtra.z > 0.0) albedo = kind < -0.3 ? _SecondPetals : kind > 0.3 ? _ThirdPetals : _Petals;
#endif
    vAmbientLight = albedo * AmbientLight(world, up);
    vSunLight = albedo * _SunColor * look.a;
    // Looked up above the grass, which would otherwise speckle itself.
    PassShadow(world + _SunDirection * _Height * 1.6, up);
    PassHaze(world);
#endif
}
#else
out vec4 color;

void main() {
    vec3 tint = vec3(1.0);
#ifdef HAS_Petals
    // Five petals: the polynomial is the cosine of five times the angle.
    float radius = length(vBloom.xy), c = vBloom.x / (radius + 1e-4);
    if (radius > 0.78 + 0.22 * c * (5.0 + c * c * (16.0 * c * c - 20.0))) discard;
    if (radius < 0.3 && vBloom.z > 0.0) tint = vec3(1.0, 0.82, 0.15);
#endif
#ifdef PASS_Forward
    color = vec4(Hazed(tint * (vAmbientLight + vSunLight * min(0.14 + Sunlight(), 1.0))), 1.0);
#endif
}
#endif
