// Lists the instances in view, each with the colour and the sunlight of the ground at its root, and bends them away
// from the displacement points. Looking the ground up once a tuft here, on the kernel's threads, spares the vertex
// shader, which runs on one thread, a look-up for each vertex of every blade.

#pragma kernel Cull 64
#include "include/append_buffer.glsl"
#include "include/grass.glsl"

layout(std430, binding = 0) readonly buffer _AllInstancesPosWSBuffer { float positions[]; };
layout(std430, binding = 1) buffer _VisibleInstancesOnlyPosWSIDBuffer { APPEND_BUFFER(uvec2) } visible;
layout(std430, binding = 2) buffer _AllDisp { vec2 leans[]; };
layout(std430, binding = 3) buffer _ShadowCastersBuffer { APPEND_BUFFER(uvec2) } casters;
layout(std430, binding = 4) buffer _FarBuffer { APPEND_BUFFER(uvec2) } far;  // Those drawn with the sparser mesh.
uniform int _StartOffset;
uniform mat4 _VPMatrix;
uniform vec3 _CameraPosition;
uniform vec4 DisplacePoses[10];  // Position and turbulence.
uniform int poscount;
uniform float _ColliderSize;
uniform float _Delta;
uniform float _Time;
uniform sampler2D _Colors;
uniform sampler2D _Sunlight;
uniform vec3 _MapPatch;
uniform float _FarFrom;  // Metres beyond which a tuft goes to `far`, give or take a tenth, so that no ring shows.

const float kMargin = 1.8;  // In clip space: a tuft whose root is just outside the view still shows.

vec2 PushOn(vec3 root) {
    vec2 push = vec2(0.0);
    for (int i = 0; i < poscount; ++i) {
        vec3 away = root - DisplacePoses[i].xyz;
        float apart = length(away.xz) + 1e-4;
        float trodden = 1.0 - smoothstep(0.5, 1.0, length(away) / _ColliderSize);
        float blown = (1.0 - smoothstep(0.3, 1.0, length(away * vec3(1.0, 0.4, 1.0)) / (_ColliderSize * 4.0))) *
                      DisplacePoses[i].w * (0.7 + 0.4 * sin(apart * 2.0 - _Time * 14.0));
        push += away.xz / apart * (trodden + blown);
    }
    return push / max(length(push), 1.0);
}

void Cull(ivec3 id) {
    uint instance = uint(_StartOffset + id.x);
    if (instance >= uint(leans.length())) return;
    vec3 root = POSITION_AT(positions, instance);
    vec4 clip = _VPMatrix * vec4(root, 1.0);
    if (distance(root, _CameraPosition) > ReachOf(instance) || max(abs(clip.x), abs(clip.y)) > clip.w + kMargin) return;
    uvec2 item = uvec2(instance, GroundLookAt(root, _Colors, _Sunlight, _MapPatch));
    if (distance(root, _CameraPosition) > _FarFrom * (0.9 + 0.2 * Hash4(instance).z)) {
        APPEND(far, item);
    } else {
        APPEND(visible, item);
    }
    if (distance(root, _CameraPosition) < kShadowReach) APPEND(casters, item);

    // It gives way at once and rises slowly, which leaves a trail.
    vec2 push = PushOn(root), lean = leans[instance];
    float rate = dot(push, push) > dot(lean, lean) ? 25.0 : 1.8;
    leans[instance] = mix(lean, push, 1.0 - exp(-rate * _Delta));
}
