// The wave equation on a patch of sea. A texel holds the height, its rate of change, and foam.

#pragma kernel Step 16 16
#pragma kernel Clear 16 16

uniform sampler2DArray _Previous;
layout(rgba16f, binding = 0) writeonly uniform highp image2DArray _Target;
uniform vec3 _Patch;     // The south-west corner, and the width of a texel.
uniform vec2 _Shift;     // Texels that the patch has moved since the previous step.
uniform vec4 _Stirs[8];  // x, z, radius, strength.
uniform float _Seconds;
uniform float _Foam;

const float kSpeed = 2.0;

// The rim is held still, so that what lies beyond the patch reads as calm.
float InsidePatch(ivec2 texel) {
    ivec2 toRim = min(texel, textureSize(_Previous, 0).xy - 1 - texel);
    return clamp(float(min(toRim.x, toRim.y)) / 6.0, 0.0, 1.0);
}

vec3 Previous(ivec2 texel) {
    return texelFetch(_Previous, ivec3(clamp(texel + ivec2(_Shift), ivec2(0), textureSize(_Previous, 0).xy - 1), 0), 0).xyz;
}

void Step(ivec3 id) {
    vec3 water = Previous(id.xy);
    vec3 around = Previous(id.xy + ivec2(1, 0)) + Previous(id.xy - ivec2(1, 0)) + Previous(id.xy + ivec2(0, 1)) +
                  Previous(id.xy - ivec2(0, 1)) - 4.0 * water;

    vec2 place = _Patch.xy + (vec2(id.xy) + 0.5) * _Patch.z;
    float push = 0.0;
    for (int i = 0; i < 8; ++i) push += _Stirs[i].w * max(1.0 - distance(place, _Stirs[i].xy) / (_Stirs[i].z + 1e-4), 0.0);

    water.y += (around.x * kSpeed * kSpeed / (_Patch.z * _Patch.z) + push * 6.0 - water.y * 1.2 - water.x * 4.0) * _Seconds;
    water.x += water.y * _Seconds;
    water.z = _Foam * min(water.z + (around.z * 1.5 + push * 6.0 - water.z * 0.9) * _Seconds, 1.0);
    imageStore(_Target, id, vec4(water * InsidePatch(id.xy), 0.0));
}

void Clear(ivec3 id) {
    imageStore(_Target, id, vec4(0.0));
}
